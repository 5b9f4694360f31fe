/*
 * Finds a recipe by name in a fixed table, runs it on the caller's parameters and passes the raw
 * clip to finish() with a target level taken from the table and the volume.
 */
#include "recipes.h"

#include <algorithm>
#include <array>

#include "dsp.h"
#include "effects.h"

namespace nestling::synth {
namespace {

struct Recipe {
    const char* name;
    std::vector<float> (*render)(Params&);
    float peak;  // designed level, full scale = 1; the clicks sit quietest under the music
};

constexpr std::array<Recipe, 13> kRecipes{{
    {"click", click, 0.35f},
    {"pop", pop, 0.45f},
    {"coin", coin, 0.4f},
    {"splash", splash, 0.45f},
    {"sparkle", sparkle, 0.35f},
    {"chime", chime, 0.35f},
    {"whoosh", whoosh, 0.4f},
    {"squeak", squeak, 0.4f},
    {"tick", tick, 0.35f},
    {"babble", babble, 0.5f},
    {"cry", cry, 0.5f},
    {"laugh", laugh, 0.5f},
    {"uhoh", uhoh, 0.4f},
}};

}  // namespace

std::optional<std::vector<float>> render(const std::string& recipe, Params& params,
                                         std::string& error) {
    const auto it = std::find_if(kRecipes.begin(), kRecipes.end(),
                                 [&](const Recipe& r) { return recipe == r.name; });
    if (it == kRecipes.end()) {
        error = "unknown recipe '" + recipe + "'";
        return std::nullopt;
    }
    // Read before the unread check below, so volume counts as known for every recipe.
    const float volume = std::clamp(params.get("volume", 1.0f), 0.0f, 2.0f);
    std::vector<float> samples = it->render(params);
    // Has to follow the recipe call, since a name counts as read only once the recipe asks for it.
    if (const auto unread = params.unread(); !unread.empty()) {
        error = "recipe '" + recipe + "' has no parameter '" + unread.front() + "'";
        return std::nullopt;
    }
    // The cap holds back loud settings: babble at volume 2 would be 0.5 * 2 = 1.0 and gets 0.9,
    // while chime gets 0.7.
    finish(samples, std::min(0.9f, it->peak * volume));
    return samples;
}

std::vector<std::string> recipe_names() {
    std::vector<std::string> names;
    for (const Recipe& r : kRecipes) names.emplace_back(r.name);
    return names;
}

}  // namespace nestling::synth
