#pragma once
// Reads how long a WAV file plays from its header, without decoding it.
#include <optional>
#include <string>

namespace nestling {

// Seconds of sound in the PCM WAV file at `path`; nothing when the file is missing or is not a
// WAV file this can read.
std::optional<float> wav_seconds(const std::string& path);

}  // namespace nestling
