/*
 * Feeds generated sine waves to retune and measures the length, pitch, peak and smoothness of what
 * comes out. A sine has one rising zero crossing per cycle, so counting crossings is enough to
 * find its pitch.
 */
#include "retune.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nestling::voice {
namespace {

std::vector<float> sine(double hz, int rate, double seconds) {
    std::vector<float> s(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * i / rate));
    return s;
}

// Frequency from the rising zero crossings over the whole clip.
double frequency(const std::vector<float>& s, int rate) {
    int rising = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++rising;
    return rising * static_cast<double>(rate) / static_cast<double>(s.size());
}

TEST(Retune, HalfTonesMovePitchAndPaceTogetherIntoTheOutputRate) {
    struct Case {
        double halftones, hz, seconds;
    };
    // Twelve halftones double 440 Hz to 880 and halve the second; two multiply the pitch by
    // 1.1225, giving 493.88 Hz and 0.8909 s.
    for (const Case c :
         {Case{0, 440, 1}, Case{12, 880, 0.5}, Case{2, 493.88, 0.8909}, Case{-12, 220, 2}}) {
        SCOPED_TRACE(c.halftones);
        const auto out = retune(sine(440, 32000, 1.0), 32000, c.halftones, 0.5, 44100);
        EXPECT_NEAR(static_cast<double>(out.size()) / 44100, c.seconds, 0.001);
        // Each case holds about 440 cycles, so a crossing lost at an end shifts the result by
        // about 0.2 percent, within the 1 percent allowed.
        EXPECT_NEAR(frequency(out, 44100), c.hz, c.hz * 0.01);
    }
}

TEST(Retune, TheLoudestSampleIsThePeakAskedAndTheCurveStaysSmooth) {
    const auto out = retune(sine(440, 32000, 0.5), 32000, 2.0, 0.75, 44100);
    float peak = 0.0f, biggest_step = 0.0f;
    for (std::size_t i = 1; i < out.size(); ++i) {
        peak = std::max(peak, std::abs(out[i]));
        biggest_step = std::max(biggest_step, std::abs(out[i] - out[i - 1]));
    }
    EXPECT_NEAR(peak, 0.75f, 1e-4f);
    const auto silence = retune(std::vector<float>(1000, 0.0f), 32000, 2.0, 0.75, 44100);
    // Silence has no peak to scale by; a NaN from dividing by zero would fail this comparison.
    EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](float s) { return s == 0.0f; }));
    // A 494 Hz sine of amplitude 0.75 moves at most 2*pi*494*0.75/44100 per sample.
    EXPECT_LT(biggest_step, 0.055f);
}

}  // namespace
}  // namespace nestling::voice
