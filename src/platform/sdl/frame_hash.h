#pragma once
// A running 64-bit hash of what a frame sends to the renderer (geometry, colours, textures,
// clips, texts): two frames with equal hashes look the same, so an unchanged frame need not be
// drawn again. Floats are hashed by their bits: any change at all counts.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace nestling {

class FrameHash {
public:
    void mix(std::uint64_t v) {
        // splitmix64's finaliser over the running state: cheap and well spread.
        std::uint64_t z = state_ ^ (v + 0x9e3779b97f4a7c15ull + (state_ << 6) + (state_ >> 2));
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        state_ = z ^ (z >> 31);
    }
    void mix(float f) { mix(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    void mix(int v) { mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void mix(const void* p) {
        mix(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
    }
    void mix(std::string_view s) {
        mix(static_cast<std::uint64_t>(s.size()));
        for (std::size_t i = 0; i < s.size(); i += 8) {
            std::uint64_t chunk = 0;
            std::memcpy(&chunk, s.data() + i, std::min<std::size_t>(8, s.size() - i));
            mix(chunk);
        }
    }

    std::uint64_t value() const { return state_; }
    void reset() { state_ = 0; }

private:
    std::uint64_t state_ = 0;
};

}  // namespace nestling
