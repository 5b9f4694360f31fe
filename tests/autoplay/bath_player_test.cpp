// The bath's player bathes the baby from the scene's start to the hub, earning the board's coins.
#include <gtest/gtest.h>

#include <memory>

#include "autoplay/demo.h"
#include "content/registry.h"
#include "scenes/baby/baby_bath.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Lets the demo play the bath by alternating engine ticks with the demo's own turn, and records
// scenes, steps and toys on the way for the checks at the end.
TEST(BathPlayer, BathesTheBabyAndLeavesForTheHubWithTwentyCoins) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    // Shared with the listener, which holds its own copy of the pointer.
    auto scenes = std::make_shared<std::vector<std::string>>();
    h.engine().scenes().on_scene_active([scenes](const Scene& s) { scenes->push_back(s.name()); });
    std::vector<std::string> said;
    autoplay::Demo demo(h.engine(), autoplay::game_players(),
                        {.say = [&](const std::string& l) { said.push_back(l); }});
    ASSERT_TRUE(h.engine().scenes().load("BathScene"));
    std::vector<std::string> steps;
    h.engine().on_step_finished([&](const std::string& s) { steps.push_back(s); });
    int toys = 0;
    // Ends when a second scene becomes active, or after 3600 ticks if the player gets stuck.
    for (int t = 0; t < 60 * 60 && scenes->size() < 2; ++t) {
        h.tick();
        demo.after_tick();
        // Copied every tick while the bath exists, so the last count can still be checked after
        // the hub has replaced it.
        if (BabyBath* b = BabyBath::instance.get()) toys = b->Toycount;
    }
    EXPECT_EQ(demo.state(), autoplay::Demo::State::playing) << (said.empty() ? "" : said.back());
    EXPECT_EQ(*scenes, (std::vector<std::string>{"BathScene", "SelectionScene"}));
    EXPECT_EQ(steps, (std::vector<std::string>{"germs", "soap", "shower", "towel", "toys"}));
    EXPECT_EQ(toys, 3);
    EXPECT_EQ(h.store().get_int("TotalCoins"), 20);
}

}  // namespace
}  // namespace nestling
