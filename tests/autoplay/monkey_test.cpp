// A child mashing the screen: random taps and drags on each scene of the table for a while
// (opening it again whenever the mashing leaves it, so the ticks go to that scene), then the
// scene's player must still finish it. Nothing may crash or report a content error.
// NESTLING_MONKEY_TICKS makes the runs longer (CI's sanitizer run); the default keeps ./check
// quick. Each run prints what the monkey did.
#include <gtest/gtest.h>

#include <cstdio>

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
        testing::Monkey::Report did;
        const testing::Played p = testing::play_scene(
            h.engine(), scene,
            {.until_scenes = 2,
             .most_seconds = 600.0f,
             .hub_choice = testing::first_built_game(),
             .first = [&] { did = testing::Monkey(h, seed).play(ticks, scene); }});
        std::printf("monkey %s seed %d: %s\n", scene.c_str(), static_cast<int>(seed),
                    did.summary().c_str());
        EXPECT_GE(did.ticks_in_scene, ticks * 9 / 10) << did.summary();
        // Left by its own way out by the player, after the mashing.
        EXPECT_GE(p.scenes.size(), 2u) << "the player could not finish after the monkey";
        EXPECT_EQ(p.failure, "");
    }
}

INSTANTIATE_TEST_SUITE_P(SceneTable, MonkeyTest, ::testing::ValuesIn(testing::played_scenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace nestling
