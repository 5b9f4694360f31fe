#pragma once
// Writes the sound format the game ships: RIFF WAVE, 16-bit signed PCM, mono, 44.1 kHz; and
// reads such a file at any sample rate (the voices' takes, to retune them).
#include <optional>
#include <string>
#include <vector>

namespace nestling::synth {

inline constexpr int kSampleRate = 44100;

// Samples are in -1..1 and are clipped there. False when the file cannot be written.
bool write_wav(const std::string& file, const std::vector<float>& samples);

struct Wav {
    int sample_rate = 0;
    std::vector<float> samples;  // -1..1
};
// A 16-bit PCM mono WAVE file; nothing when it is not one or cannot be read.
std::optional<Wav> read_wav(const std::string& file);

}  // namespace nestling::synth
