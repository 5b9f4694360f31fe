/*
 * Writes and reads mono 16-bit WAVE files through small little-endian helpers. The writer emits a
 * fixed 44-byte header and then the samples; the reader loads the whole file and walks its chunks
 * until it reaches the data. The reader accepts data only after a format chunk that fits.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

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

std::uint32_t get_u32(const char* p) {
    std::uint32_t v = 0;
    // Starts from the highest byte. The cast matters where char is signed: 0xff would otherwise
    // widen to all ones and swamp the other bytes.
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(p[i]);
    return v;
}
std::uint16_t get_u16(const char* p) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) |
                                      static_cast<unsigned char>(p[1]) << 8);
}

}  // namespace

bool write_wav(const std::string& file, const std::vector<float>& samples) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    constexpr std::uint16_t channels = 1, bits = 16;
    constexpr std::uint32_t block = channels * bits / 8;
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * block);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36.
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
        // Scaling by 32767 keeps +1 within int16_t, whose top value is 32767.
        const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
        put_u16(out, static_cast<std::uint16_t>(value));
    }
    return static_cast<bool>(out);
}

std::optional<Wav> read_wav(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that cannot be opened yields no bytes and is turned away here too.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    Wav wav;
    bool pcm16_mono = false;
    // Chunks: a four-letter id and a size, padded to even sizes; "fmt " comes before "data".
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = get_u32(&bytes[at + 4]);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // body + size might where size_t is 32 bits.
        if (size > bytes.size() - body) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            pcm16_mono = get_u16(&bytes[body]) == 1 && get_u16(&bytes[body + 2]) == 1 &&
                         get_u16(&bytes[body + 14]) == 16;
            wav.sample_rate = static_cast<int>(get_u32(&bytes[body + 4]));
        } else if (id == "data") {
            if (!pcm16_mono || wav.sample_rate <= 0) return std::nullopt;
            wav.samples.reserve(size / 2);
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                const auto value = static_cast<std::int16_t>(get_u16(&bytes[body + i]));
                // Dividing by 32768 maps -32768 to exactly -1; a written 1.0 comes back as
                // 32767/32768.
                wav.samples.push_back(static_cast<float>(value) / 32768.0f);
            }
            return wav;
        }
        // Skips the pad byte after an odd chunk: size 5 advances by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace nestling::synth
