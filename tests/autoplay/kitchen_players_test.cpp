// The kitchen's players: the cash game's catches notes until time is up and goes shopping.
#include <gtest/gtest.h>

#include <memory>

#include "autoplay/demo.h"
#include "content/registry.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

TEST(CashPlayer, CatchesNotesUntilTimeIsUpAndGoesShopping) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    auto scenes = std::make_shared<std::vector<std::string>>();
    h.engine().scenes().on_scene_active([scenes](const Scene& s) { scenes->push_back(s.name()); });
    std::vector<std::string> said;
    autoplay::Demo demo(h.engine(), autoplay::game_players(),
                        {.say = [&](const std::string& l) { said.push_back(l); }});
    ASSERT_TRUE(h.engine().scenes().load("MiniGameCash"));
    for (int t = 0; t < 20 * 60 && scenes->size() < 2; ++t) {
        h.tick();
        demo.after_tick();
    }
    EXPECT_EQ(demo.state(), autoplay::Demo::State::playing) << (said.empty() ? "" : said.back());
    EXPECT_EQ(*scenes, (std::vector<std::string>{"MiniGameCash", "GroceryScene"}));
    // Enough for a full shopping list at the shop's prices.
    EXPECT_GE(GameManager::Instance(h.engine()).cashamount, 400);
    EXPECT_EQ(h.store().get_int("TotalCoins"), 0);
}

}  // namespace
}  // namespace nestling
