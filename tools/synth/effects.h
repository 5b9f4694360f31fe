#pragma once
// The effect recipes. Each returns the raw clip; the caller levels it and softens its ends.
// Every recipe takes `pitch` (a multiplier, 1 = as designed); the noisy ones take `seed`.
#include <vector>

#include "params.h"

namespace nestling::synth {

std::vector<float> click(Params& p);    // `variant` 1..4: tick, tock, tap, knock
std::vector<float> pop(Params& p);      // a bubble popping
std::vector<float> coin(Params& p);     // the two-note coin ding
std::vector<float> splash(Params& p);   // water: a wash of noise and a few droplets
std::vector<float> sparkle(Params& p);  // a rising run of small bells; `notes` 1..6
std::vector<float> chime(Params& p);    // three bells struck together, ringing long
std::vector<float> whoosh(Params& p);   // air swept past; `length` in seconds
std::vector<float> squeak(Params& p);   // a rubber toy squeezed
std::vector<float> tick(Params& p);     // a clock's tick and tock; `beat` in seconds
std::vector<float> babble(Params& p);   // the baby's syllables; `syllables` 1..5
std::vector<float> cry(Params& p);      // a newborn crying, two wails
std::vector<float> laugh(Params& p);    // a baby laughing, five bursts
std::vector<float> uhoh(Params& p);     // two soft falling notes: not that one

}  // namespace nestling::synth
