// What the kitchen's players leave behind besides their way out.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/scene_table.h"
#include "state/game_manager.h"
#include "support/harness.h"
#include "support/play_scene.h"

namespace nestling {
namespace {

TEST(CashPlayer, CatchesEnoughCashForAWholeShoppingList) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    const testing::Played p = testing::play_scene(h.engine(), "MiniGameCash", {.until_scenes = 2});
    EXPECT_EQ(p.failure, "");
    EXPECT_GE(GameManager::Instance(h.engine()).cashamount, 400);
}

// The player cooks the fruit plate a second time, which the draw cuts the other way, and so cuts
// a fruit both ways in one visit before the other dishes; then it leaves for the hub.
TEST(CookingPlayer, CutsAFruitBothWaysInOneVisit) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    // The kitchen again for the second plate and for each of the four other dishes.
    const testing::Played p = testing::play_scene(h.engine(), "CookingScene", {.until_scenes = 7});
    EXPECT_EQ(p.failure, "");
    EXPECT_EQ(std::count(p.scenes.begin(), p.scenes.end(), "CookingScene"), 6);
    EXPECT_EQ(p.scenes.back(), "SelectionScene");
    EXPECT_TRUE(h.logged("Bn cut"));
    EXPECT_TRUE(h.logged("Object cut") || h.logged("berry cut") || h.logged("banana cut"));
}

}  // namespace
}  // namespace nestling
