/*
 * Generates and shapes sound sample by sample, then levels a whole clip. Sine and Filter remember
 * where the last call left off, so each sounding part needs its own instance, called once per
 * sample in order. The envelopes depend only on their arguments, while finish needs the complete
 * clip for its mean and peak.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace nestling::synth {

float Noise::white() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2, then the
    // shift centres it on zero.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Noise::uniform(float lo, float hi) { return lo + (white() * 0.5f + 0.5f) * (hi - lo); }

int Noise::pick(int n) {
    // Rounding in the product can reach n itself, hence the min.
    return std::min(n - 1, static_cast<int>((white() * 0.5f + 0.5f) * static_cast<float>(n)));
}

float Sine::next(float frequency) {
    const float out = std::sin(2.0f * kPi * phase_);
    phase_ += frequency * kSecondsPerSample;
    // Keeping only the fraction of a turn stops the phase growing and losing float precision.
    phase_ -= std::floor(phase_);
    return out;
}

Filter::Out Filter::next(float x, float cutoff, float q) {
    // The tangent below climbs towards infinity at half the sample rate, so the cutoff stops short
    // of it.
    const float nyquist_safe = std::min(cutoff, 0.45f * static_cast<float>(kSampleRate));
    const float g = std::tan(kPi * nyquist_safe * kSecondsPerSample);
    const float k = 1.0f / q;
    // Solves for high from the two stored states first; band and low then follow, each read before
    // its state is updated.
    const float high = (x - (k + g) * s1_ - s2_) / (1.0f + g * (k + g));
    const float band = g * high + s1_;
    s1_ = g * high + band;
    const float low = g * band + s2_;
    s2_ = g * band + low;
    return {low, band, high};
}

float attack_decay(float t, float attack, float decay) {
    if (t <= 0.0f) return 0.0f;
    if (t < attack) return std::sin(0.5f * kPi * t / attack);
    return std::exp(-(t - attack) / decay);
}

float bump(float t, float length, float peak_at) {
    if (t <= 0.0f || t >= length) return 0.0f;
    const float u = t / length;
    // With peak_at 0.3, both u = 0.15 and u = 0.65 give half = 0.5, and so a level of 0.5.
    const float half = u < peak_at ? u / peak_at : (1.0f - u) / (1.0f - peak_at);
    return 0.5f - 0.5f * std::cos(kPi * half);
}

void mix_in(std::vector<float>& mix, const std::vector<float>& voice, int offset) {
    const std::size_t start = static_cast<std::size_t>(std::max(0, offset));
    if (mix.size() < start + voice.size()) mix.resize(start + voice.size(), 0.0f);
    for (std::size_t i = 0; i < voice.size(); ++i) mix[start + i] += voice[i];
}

void finish(std::vector<float>& samples, float peak) {
    if (samples.empty()) return;
    float mean = 0.0f;
    for (float s : samples) mean += s;
    mean /= static_cast<float>(samples.size());
    float loudest = 0.0f;
    for (float& s : samples) {
        // The mean comes off before the peak is measured, since the shift changes which sample is
        // loudest.
        s -= mean;
        loudest = std::max(loudest, std::fabs(s));
    }
    const float gain = loudest > 0.0f ? peak / loudest : 0.0f;
    const int fade_in = std::min<int>(samples_for(0.001f), static_cast<int>(samples.size()));
    const int fade_out = std::min<int>(samples_for(0.006f), static_cast<int>(samples.size()));
    const int n = static_cast<int>(samples.size());
    for (int i = 0; i < n; ++i) {
        float g = gain;
        // The gain is 0 at the first sample, and likewise at the last; in a very short clip the
        // two fades overlap and multiply.
        if (i < fade_in) g *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / fade_in);
        const int from_end = n - 1 - i;
        if (from_end < fade_out) {
            g *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(from_end) / fade_out);
        }
        samples[static_cast<std::size_t>(i)] *= g;
    }
}

}  // namespace nestling::synth
