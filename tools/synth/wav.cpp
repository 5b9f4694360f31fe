#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace nestling::synth {
namespace {

// WAVE is little-endian whatever the host is.
void put_u32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put_u16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
}

}  // namespace

bool write_wav(const std::string& file, const std::vector<float>& samples) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    constexpr std::uint16_t channels = 1, bits = 16;
    constexpr std::uint32_t block = channels * bits / 8;
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * block);
    out.write("RIFF", 4);
    put_u32(out, 36 + data_bytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put_u32(out, 16);  // size of the PCM format chunk
    put_u16(out, 1);   // PCM
    put_u16(out, channels);
    put_u32(out, kSampleRate);
    put_u32(out, kSampleRate * block);
    put_u16(out, block);
    put_u16(out, bits);
    out.write("data", 4);
    put_u32(out, data_bytes);
    for (float s : samples) {
        const float clipped = std::clamp(s, -1.0f, 1.0f);
        const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
        put_u16(out, static_cast<std::uint16_t>(value));
    }
    return static_cast<bool>(out);
}

}  // namespace nestling::synth
