// nestling_retune: lifts a spoken take for the asset build (see retune.h).
//   nestling_retune IN.wav OUT.wav HALFTONES PEAK
// IN is 16-bit mono PCM at any rate; OUT is the game's sound format.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "retune.h"
#include "wav.h"

int main(int argc, char** argv) {
    using namespace nestling;
    if (argc != 5) {
        std::fprintf(stderr, "usage: nestling_retune IN.wav OUT.wav HALFTONES PEAK\n");
        return 2;
    }
    const std::string in = argv[1], out = argv[2];
    char* end = nullptr;
    const double halftones = std::strtod(argv[3], &end);
    const bool halftones_read = *end == '\0';
    const double peak = std::strtod(argv[4], &end);
    if (!halftones_read || *end != '\0' || peak <= 0.0 || peak > 1.0) {
        std::fprintf(stderr, "nestling_retune: HALFTONES is a number, PEAK one in 0..1\n");
        return 2;
    }
    const auto wav = synth::read_wav(in);
    if (!wav) {
        std::fprintf(stderr, "nestling_retune: %s is not a 16-bit mono PCM WAVE file\n",
                     in.c_str());
        return 1;
    }
    const auto samples =
        voice::retune(wav->samples, wav->sample_rate, halftones, peak, synth::kSampleRate);
    if (!synth::write_wav(out, samples)) {
        std::fprintf(stderr, "nestling_retune: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
