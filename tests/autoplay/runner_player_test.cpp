// The runner's player catches coins and hops over obstacles until it has caught enough, then
// lets the obstacles end the run and leaves the success panel for the hub.
#include <gtest/gtest.h>

#include <memory>

#include "autoplay/demo.h"
#include "autoplay/runner_player.h"
#include "content/registry.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

TEST(RunnerPlayer, CatchesCoinsOverObstaclesThenEndsTheRunWithTheSuccessPanel) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    auto scenes = std::make_shared<std::vector<std::string>>();
    h.engine().scenes().on_scene_active([scenes](const Scene& s) { scenes->push_back(s.name()); });
    std::vector<std::string> said, steps;
    autoplay::Demo demo(h.engine(), autoplay::game_players(),
                        {.say = [&](const std::string& l) { said.push_back(l); }});
    h.engine().on_step_finished([&](const std::string& s) { steps.push_back(s); });
    ASSERT_TRUE(h.engine().scenes().load("BabyCrawlingMiniGame"));
    GameManager& gm = GameManager::Instance(h.engine());
    int hits_while_trying = -1;
    int t = 0;
    for (; t < 150 * 60 && scenes->size() < 2; ++t) {
        h.tick();
        demo.after_tick();
        if (hits_while_trying < 0 && gm.Gift_Score >= autoplay::RunnerPlayer::kEnoughCoins)
            hits_while_trying = gm.HurdlesNo;
    }
    EXPECT_EQ(demo.state(), autoplay::Demo::State::playing) << (said.empty() ? "" : said.back());
    EXPECT_EQ(*scenes, (std::vector<std::string>{"BabyCrawlingMiniGame", "SelectionScene"}));
    EXPECT_EQ(steps.back(), "run won");
    EXPECT_GE(h.store().get_int("TotalCoins"), autoplay::RunnerPlayer::kEnoughCoins);
    // It jumps well: hardly an obstacle hit while it was trying.
    EXPECT_LE(hits_while_trying, 1);
    std::printf("runner: %d coins, %d hits while trying, %.1f s\n", h.store().get_int("TotalCoins"),
                hits_while_trying, t / 60.0);
}

}  // namespace
}  // namespace nestling
