/*
 * Reads the input at evenly spaced fractional positions, interpolating between samples, then
 * scales the whole result to the wanted peak.
 */
#include "retune.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace nestling::voice {
namespace {

// Catmull-Rom through the four samples around `position`; outside the take reads as silence.
float sample_at(const std::vector<float>& s, double position) {
    const auto i = static_cast<std::ptrdiff_t>(std::floor(position));
    const auto t = static_cast<float>(position - static_cast<double>(i));
    auto at = [&](std::ptrdiff_t k) {
        return k < 0 || k >= static_cast<std::ptrdiff_t>(s.size()) ? 0.0f
                                                                   : s[static_cast<size_t>(k)];
    };
    const float p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Passes through the samples themselves: t = 0 gives p1, and t = 1 would give p2.
    return p1 +
           0.5f * t *
               (p2 - p0 +
                t * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3 + t * (3.0f * (p1 - p2) + p3 - p0)));
}

}  // namespace

std::vector<float> retune(const std::vector<float>& samples, int sample_rate, double halftones,
                          double peak, int out_rate) {
    // Input samples consumed per output sample.
    const double step =
        static_cast<double>(sample_rate) * std::pow(2.0, halftones / 12.0) / out_rate;
    // One second at 32000 Hz raised 12 half-tones into 44100 has a step of about 1.45, leaving
    // about 22050 samples, half a second.
    const auto length = static_cast<std::size_t>(static_cast<double>(samples.size()) / step);
    std::vector<float> out(length);
    float loudest = 0.0f;
    for (std::size_t k = 0; k < length; ++k) {
        out[k] = sample_at(samples, static_cast<double>(k) * step);
        loudest = std::max(loudest, std::abs(out[k]));
    }
    // The loudest sample is known only after the full pass, hence a second loop; the test avoids
    // dividing by zero on silence.
    if (loudest > 0.0f)
        for (float& s : out) s *= static_cast<float>(peak) / loudest;
    return out;
}

}  // namespace nestling::voice
