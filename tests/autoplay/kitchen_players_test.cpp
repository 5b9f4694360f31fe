// What the kitchen's players leave behind besides their way out.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace nestling
