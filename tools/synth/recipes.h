#pragma once
// The synthesiser's recipe book: a recipe name and its parameters to a finished clip (levelled,
// soft at both ends).
#include <optional>
#include <string>
#include <vector>

#include "params.h"

namespace nestling::synth {

// Nothing and a message for an unknown recipe or a parameter the recipe does not read. Every
// recipe also takes `volume`, a multiplier of its designed level (1 = as designed).
std::optional<std::vector<float>> render(const std::string& recipe, Params& params,
                                         std::string& error);

std::vector<std::string> recipe_names();

}  // namespace nestling::synth
