/*
 * Bakes recipes by name through Params::parse and render, then checks the samples or the error
 * text that come back. Most tests go through bake, which turns parameter words into a clip, and
 * some measure that clip with peak. The rejection test calls parse and render itself, because it
 * expects them to fail.
 */
#include "recipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dsp.h"

namespace nestling::synth {
namespace {

std::vector<float> bake(const std::string& recipe, const std::vector<std::string>& words = {}) {
    std::string error;
    auto params = Params::parse(words, error);
    EXPECT_TRUE(params) << error;
    // EXPECT_TRUE records the failure but carries on, so this return keeps the empty params from
    // being dereferenced below.
    if (!params) return {};
    auto samples = render(recipe, *params, error);
    EXPECT_TRUE(samples) << error;
    return samples ? *samples : std::vector<float>{};
}

float peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float loudest = 0.0f;
    // The end is cut to the clip's length, so a caller may pass a bound far beyond it.
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) {
        loudest = std::max(loudest, std::fabs(s[i]));
    }
    return loudest;
}

// Every recipe must be safe to play to a child as it comes: short, moderately loud, and
// starting and ending at silence so the speaker does not click.
TEST(SynthRecipes, EveryRecipeIsShortModerateAndSoftAtBothEnds) {
    for (const std::string& recipe : recipe_names()) {
        SCOPED_TRACE(recipe);
        const std::vector<float> s = bake(recipe);
        // This has to be an ASSERT: front, back and the subtraction of edge below need a clip that
        // is long enough.
        ASSERT_GT(s.size(), static_cast<std::size_t>(samples_for(0.03f)));
        EXPECT_LT(s.size(), static_cast<std::size_t>(samples_for(2.0f)));
        const float loudest = peak(s, 0, s.size());
        EXPECT_GE(loudest, 0.2f);
        EXPECT_LE(loudest, 0.6f);
        EXPECT_LT(std::fabs(s.front()), 1e-4f);
        EXPECT_LT(std::fabs(s.back()), 1e-4f);
        const auto edge = static_cast<std::size_t>(samples_for(0.0005f));
        // A raised-cosine fade of 1 ms, as in finish, is only at half gain after 0.5 ms, so this
        // stretch must stay below half the peak.
        EXPECT_LT(peak(s, 0, edge), 0.5f * loudest);
        EXPECT_LT(peak(s, s.size() - edge, s.size()), 0.5f * loudest);
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
    }
}

TEST(SynthRecipes, TheSameRecipeBakesTheSameClip) {
    EXPECT_EQ(bake("splash", {"seed=3"}), bake("splash", {"seed=3"}));
    EXPECT_NE(bake("splash", {"seed=3"}), bake("splash", {"seed=4"}));
    EXPECT_NE(bake("babble", {"seed=1"}), bake("babble", {"seed=2"}));
}

TEST(SynthRecipes, TheFourClicksDiffer) {
    std::vector<std::vector<float>> clicks;
    for (int v = 1; v <= 4; ++v) clicks.push_back(bake("click", {"variant=" + std::to_string(v)}));
    for (std::size_t a = 0; a < clicks.size(); ++a) {
        // Starting b at a + 1 compares each of the six pairs once and never a clip with itself.
        for (std::size_t b = a + 1; b < clicks.size(); ++b) EXPECT_NE(clicks[a], clicks[b]);
    }
}

// A ticking clock loops its clip: two beats long exactly, so the loop keeps time.
TEST(SynthRecipes, TheClockTickIsTwoBeatsLong) {
    EXPECT_EQ(bake("tick").size(), static_cast<std::size_t>(samples_for(1.0f)));
    // Two beats of 0.4 s make 0.8 s; the line above relies on the default beat of 0.5 s.
    EXPECT_EQ(bake("tick", {"beat=0.4"}).size(), static_cast<std::size_t>(samples_for(0.8f)));
}

TEST(SynthRecipes, VolumeScalesTheDesignedLevel) {
    // The complement of zero is the largest size_t, which peak cuts down to the whole clip.
    const float full = peak(bake("coin"), 0, ~std::size_t{0});
    const float half = peak(bake("coin", {"volume=0.5"}), 0, ~std::size_t{0});
    EXPECT_NEAR(half, 0.5f * full, 1e-4f);
}

TEST(SynthRecipes, RejectsUnknownRecipesAndParameters) {
    struct Case {
        std::string recipe;
        std::vector<std::string> words;
        std::string error;
    };
    const Case cases[] = {
        {"clik", {}, "unknown recipe 'clik'"},
        {"pop", {"pich=2"}, "recipe 'pop' has no parameter 'pich'"},
        {"pop", {"pitch"}, "parameter 'pitch' is not name=number"},
        {"pop", {"=2"}, "parameter '=2' is not name=number"},
        {"pop", {"pitch=high"}, "parameter 'pitch=high' has no number after '='"},
        {"pop", {"pitch=2", "pitch=3"}, "parameter 'pitch' is given twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto params = Params::parse(c.words, error);
        // A misspelt name such as 'pich' is well formed, so it gets through parse and is refused
        // by render. Either stage writes to the same error string, so one comparison below covers
        // both.
        if (params) {
            EXPECT_FALSE(render(c.recipe, *params, error));
        }
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace nestling::synth
