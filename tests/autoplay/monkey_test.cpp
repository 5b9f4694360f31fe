// A child mashing the screen: random taps and drags on each scene of the table for a while, then
// the scene's player must still finish it, unless the mashing already left it by its own way
// out. Nothing may crash or report a content error. NESTLING_MONKEY_TICKS makes the runs longer
// (CI's sanitizer run); the default keeps ./check quick.
#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "support/harness.h"
#include "support/monkey.h"
#include "support/play_scene.h"

namespace nestling {
namespace {

class MonkeyTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyTest, TheSceneSurvivesAndCanStillBeFinished) {
    const std::string scene = GetParam();
    const int ticks = testing::Monkey::ticks_from_environment(900);
    for (std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testing::Harness h(seed);
        register_game_scenes(h.engine().scenes());
        const testing::Played p = testing::play_scene(
            h.engine(), scene,
            {.until_scenes = 2,
             .most_seconds = 600.0f,
             .hub_choice = testing::first_built_game(),
             .first = [&] { testing::Monkey(h, seed).play(ticks); }});
        // Left by its own way out, by the monkey or by the player after it.
        EXPECT_GE(p.scenes.size(), 2u) << "the player could not finish after the monkey";
        EXPECT_EQ(p.failure, "");
    }
}

INSTANTIATE_TEST_SUITE_P(SceneTable, MonkeyTest, ::testing::ValuesIn(testing::played_scenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace nestling
