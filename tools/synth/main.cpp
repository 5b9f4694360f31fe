// nestling_synth: bakes one sound effect for the asset build.
//   nestling_synth OUT.wav RECIPE [name=number ...]
#include <cstdio>
#include <string>
#include <vector>

#include "recipes.h"
#include "wav.h"

// Runs parse, render and write in turn, each only if the one before succeeded, with parse and
// render sharing one error string; exits with 2 for too few arguments and 1 when a stage fails.
int main(int argc, char** argv) {
    using namespace nestling::synth;
    if (argc < 3) {
        std::string names;
        for (const std::string& name : recipe_names()) names += " " + name;
        std::fprintf(stderr,
                     "usage: nestling_synth OUT.wav RECIPE [name=number ...]\n"
                     "recipes:%s\n",
                     names.c_str());
        return 2;
    }
    const std::string out = argv[1], recipe = argv[2];
    std::string error;
    // With argc equal to 3 the range is empty, so the recipe runs on its defaults.
    auto params = Params::parse(std::vector<std::string>(argv + 3, argv + argc), error);
    auto samples = params ? render(recipe, *params, error) : std::nullopt;
    if (!samples) {
        std::fprintf(stderr, "nestling_synth: %s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    if (!write_wav(out, *samples)) {
        std::fprintf(stderr, "nestling_synth: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
