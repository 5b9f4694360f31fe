#pragma once
// Writes the sound format the game ships: RIFF WAVE, 16-bit signed PCM, mono, 44.1 kHz.
#include <string>
#include <vector>

namespace nestling::synth {

inline constexpr int kSampleRate = 44100;

// Samples are in -1..1 and are clipped there. False when the file cannot be written.
bool write_wav(const std::string& file, const std::vector<float>& samples);

}  // namespace nestling::synth
