#pragma once
// Writes small PCM WAV files for the sound tests: 16-bit mono, a quiet tone.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace nestling::testing {

// `extra_chunk` puts a LIST chunk of odd length before the data, as many tools write.
inline void write_wav(const std::filesystem::path& file, float seconds, int rate = 22050,
                      bool extra_chunk = false) {
    const auto samples =
        static_cast<std::uint32_t>(std::lround(seconds * static_cast<float>(rate)));
    std::vector<std::int16_t> pcm(samples);
    for (std::uint32_t i = 0; i < samples; ++i)
        pcm[i] = static_cast<std::int16_t>(2000.0 * std::sin(i * 0.06));
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>(v >> (8 * b) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    const std::uint32_t data_bytes = samples * 2;
    const std::string list = "INFOxyz";  // odd length: a pad byte follows
    out += "RIFF";
    u32(0);  // filled below
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    if (extra_chunk) {
        out += "LIST";
        u32(static_cast<std::uint32_t>(list.size()));
        out += list;
        out.push_back('\0');
    }
    out += "data";
    u32(data_bytes);
    out.append(reinterpret_cast<const char*>(pcm.data()), data_bytes);
    const auto riff = static_cast<std::uint32_t>(out.size() - 8);
    for (int b = 0; b < 4; ++b) out[4 + b] = static_cast<char>(riff >> (8 * b) & 0xff);
    std::ofstream(file, std::ios::binary) << out;
}

}  // namespace nestling::testing
