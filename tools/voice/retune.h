#pragma once
// Raises or lowers a spoken take by whole or fractional half-tones, the way a tape played faster
// does: pitch and pace move together, and the voice's timbre brightens with its pitch. The
// build uses it to lift Festival's voice a little for young listeners; the voice's own pace
// setting makes up for the quickening.
#include <vector>

namespace nestling::voice {

// `samples` at `sample_rate` (Hz), retuned by `halftones`, resampled to `out_rate` with cubic
// interpolation and scaled so that its loudest sample is `peak` (0..1; silence stays silent):
// every take then stands at the same level, none clipped. No low-pass is applied: it is meant for
// takes whose retuned rate stays below `out_rate` (Festival's 32 kHz raised a few half-tones, into
// 44.1 kHz); taken far above it, high voices would alias.
std::vector<float> retune(const std::vector<float>& samples, int sample_rate, double halftones,
                          double peak, int out_rate);

}  // namespace nestling::voice
