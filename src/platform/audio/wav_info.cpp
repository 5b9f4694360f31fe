#include "platform/audio/wav_info.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace nestling {
namespace {

std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

std::optional<float> wav_seconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff)) return std::nullopt;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;

    // Chunks follow one another, each an id, a size and its data padded to an even length.
    // "fmt " gives the bytes per second, "data" the bytes of sound.
    std::uint32_t byte_rate = 0;
    unsigned char head[8];
    while (in.read(reinterpret_cast<char*>(head), sizeof head)) {
        const std::uint32_t size = le32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt))
                return std::nullopt;
            byte_rate = le32(fmt + 8);
            in.seekg(static_cast<std::streamoff>(size - sizeof fmt + (size & 1u)), std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (byte_rate == 0) return std::nullopt;
            return static_cast<float>(static_cast<double>(size) / byte_rate);
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace nestling
