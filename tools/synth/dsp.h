#pragma once
// The building blocks of the recipes: seeded noise, oscillators, envelopes, a filter and the
// finishing pass that makes every clip safe to play (level, soft ends). Times are in seconds,
// frequencies in Hz, samples in -1..1.
#include <cstdint>
#include <vector>

#include "wav.h"

namespace nestling::synth {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kSecondsPerSample = 1.0f / static_cast<float>(kSampleRate);

inline int samples_for(float seconds) { return static_cast<int>(seconds * kSampleRate); }

// A fixed generator (xorshift32), so a recipe with the same seed bakes the same file on every
// machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float white();                      // uniform in -1..1
    float uniform(float lo, float hi);  // uniform in lo..hi
    int pick(int n);                    // uniform in 0..n-1

private:
    std::uint32_t state_;
};

// A sine oscillator whose frequency may change every sample (glides, vibrato).
class Sine {
public:
    float next(float frequency);

private:
    float phase_ = 0.0f;  // in turns, 0..1
};

// Topology-preserving state-variable filter: stable for any cutoff below Nyquist, so sweeps
// may move it every sample. q = 0.7 is smooth; higher rings.
class Filter {
public:
    struct Out {
        float low, band, high;
    };
    Out next(float x, float cutoff, float q);

private:
    float s1_ = 0.0f, s2_ = 0.0f;
};

// 0 at t = 0, a quarter-sine rise to 1 at `attack`, then an exponential fall with time
// constant `decay`.
float attack_decay(float t, float attack, float decay);

// A smooth bump over 0..length: 0 at both ends, 1 at `peak_at` (a fraction of length).
float bump(float t, float length, float peak_at);

// Mixes `voice` into `mix` starting at sample `offset`, growing `mix` as needed.
void mix_in(std::vector<float>& mix, const std::vector<float>& voice, int offset);

// Scales the clip to the given peak, removes any DC offset and softens both ends (1 ms in,
// 6 ms out) so playback never starts or stops with a click.
void finish(std::vector<float>& samples, float peak);

}  // namespace nestling::synth
