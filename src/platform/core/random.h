#pragma once
// The seedable random source. Our own distributions over a fixed generator, so a seed replays
// the same game on every compiler and library.
#include <cstdint>
#include <random>

namespace nestling {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }

    // Uniform int in [lo, hi); lo when the range is empty.
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
        // Rejection keeps every value equally likely.
        const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
        std::uint64_t v;
        do v = gen_();
        while (v >= limit);
        return static_cast<int>(lo + static_cast<std::int64_t>(v % span));
    }
    // Uniform float in [lo, hi], both ends included.
    float range(float lo, float hi) {
        const float u = static_cast<float>(gen_() >> 8) / static_cast<float>((1u << 24) - 1u);
        // This form gives lo and hi exactly at the two ends.
        return u * hi + (1.0f - u) * lo;
    }

private:
    std::mt19937 gen_;
};

}  // namespace nestling
