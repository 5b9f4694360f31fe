// Every scene of the table played by its player, from the scene's start to its way out, ending
// where the table says with the coins it says; then what the players of some scenes must also
// leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "content/shell/coming_soon.h"
#include "scenes/baby/baby_bath.h"
#include "state/game_manager.h"
#include "support/harness.h"
#include "support/play_scene.h"

namespace nestling {
namespace {

using testing::play_scene;

// The parameter is a scene's name from played_scenes(), so each played scene runs as a case of its
// own and can fail without hiding the others.
class EveryPlayer : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryPlayer, FinishesItsSceneWhereTheTableSaysWithItsCoins) {
    // The row is dereferenced without a check, so every name given to the suite must have a row in
    // the table.
    const SceneRow& row = *scene_row(GetParam());
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    // The loading screen opens what the hub chose.
    const std::string hub_choice = row.leads_to.empty() ? testing::first_built_game() : "";
    // A scene that reloads itself is started again under the same name before it moves on. With
    // reloads at 1, starts is 2, play stops at the third scene, and the expected list is the name
    // twice and then the way out.
    const std::size_t starts = 1 + static_cast<std::size_t>(row.reloads);
    const testing::Played p = play_scene(h.engine(), std::string(row.name),
                                         {.until_scenes = starts + 1, .hub_choice = hub_choice});
    EXPECT_EQ(p.failure, "");
    std::vector<std::string> expected(starts, std::string(row.name));
    // An empty leads_to means the scene goes wherever the hub chose, so the expected end is the
    // same hub_choice that was handed to the player.
    expected.push_back(row.leads_to.empty() ? hub_choice : std::string(row.leads_to));
    EXPECT_EQ(p.scenes, expected);
    EXPECT_EQ(p.coins, row.coins);
    EXPECT_EQ(h.store().get_int("TotalCoins"), row.coins);  // and saved
}

// The scene's name is used unchanged as the test's name, and GoogleTest accepts only letters,
// digits and underscores there, without duplicates.
INSTANTIATE_TEST_SUITE_P(SceneTable, EveryPlayer, ::testing::ValuesIn(testing::played_scenes()),
                         [](const auto& info) { return info.param; });

TEST(ComingSoonPlayer, LeavesAGameNotBuiltYetByHome) {
    // Every scene of the build list is built: a game that is not yet comes soon under a name
    // of its own, and the players' fallback plays it.
    const std::string not_built = "NotBuiltYet";
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    // The name is added beside the table's scenes, so it has no row; both the content and the
    // scene it leads to must work without one.
    h.engine().scenes().add_extra(not_built, coming_soon_content);
    const testing::Played p = play_scene(h.engine(), not_built, {.until_scenes = 2});
    EXPECT_EQ(p.failure, "");
    EXPECT_EQ(p.scenes, (std::vector<std::string>{not_built, "SelectionScene"}));
}

TEST(BathPlayer, TakesEveryStepInOrderAndPutsThreeToysInTheTub) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    std::vector<std::string> steps;
    h.engine().on_step_finished([&](const std::string& s) { steps.push_back(s); });
    int toys = 0;
    const testing::Played p =
        play_scene(h.engine(), "BathScene", {.until_scenes = 2, .tick = [&] {
                                                 // This hook advances the game itself and then
                                                 // samples the toy count. The bath may be gone in a
                                                 // later scene, hence the null test; toys then keeps
                                                 // the last count seen.
                                                 h.tick();
                                                 if (BabyBath* b = BabyBath::instance.get())
                                                     toys = b->Toycount;
                                             }});
    EXPECT_EQ(p.failure, "");
    // The whole list is compared, so a step that is missing, repeated or out of order fails.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"germs", "soap", "shower", "towel", "toys", "board"}));
    EXPECT_EQ(toys, 3);
}

TEST(RunnerPlayer, CatchesFiveCoinsHoppingOverObstaclesThenEndsTheRunWithTheSuccessPanel) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    std::vector<std::string> steps;
    h.engine().on_step_finished([&](const std::string& s) { steps.push_back(s); });
    GameManager& gm = GameManager::Instance(h.engine());
    // Minus one means that the score was never reached, which fails the check for 0 below.
    int hits_while_catching = -1;
    const testing::Played p = play_scene(h.engine(), "BabyCrawlingMiniGame",
                                         {.until_scenes = 2, .tick = [&] {
                                              h.tick();
                                              // Sampled once, on the first tick with a score of 25
                                              // or more. Obstacles hit later, when the player lets
                                              // them end the run, are not counted.
                                              if (hits_while_catching < 0 && gm.Gift_Score >= 25)
                                                  hits_while_catching = gm.HurdlesNo;
                                          }});
    EXPECT_EQ(p.failure, "");
    EXPECT_EQ(steps, (std::vector<std::string>{"star 1", "run won"}));
    EXPECT_EQ(hits_while_catching, 0) << "it jumps well while it tries";
}

TEST(BirthPlayers, TheCheckupLeadsThroughTheDeliveryBackToTheHub) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    const testing::Played p = play_scene(h.engine(), "HospitalScene", {.until_scenes = 3});
    EXPECT_EQ(p.scenes,
              (std::vector<std::string>{"HospitalScene", "DeliveryScene", "SelectionScene"}));
    // Coins add up across both scenes, and the sum is taken from the table so that a changed
    // reward needs no edit here.
    EXPECT_EQ(p.coins, scene_row("HospitalScene")->coins + scene_row("DeliveryScene")->coins);
    EXPECT_TRUE(h.logged("Done Gel"));
}

TEST(PackingPlayers, TheBagLeadsOnToTheSuitcaseAndBackToTheHub) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    const testing::Played p = play_scene(h.engine(), "BagPack", {.until_scenes = 3});
    EXPECT_EQ(p.failure, "");
    EXPECT_EQ(p.scenes, (std::vector<std::string>{"BagPack", "BagPacking", "SelectionScene"}));
    EXPECT_EQ(p.coins, 20);
    // Whole lines are counted, one for each of the two packing scenes; a longer line that merely
    // contains the word does not match.
    EXPECT_EQ(std::count(h.log_lines().begin(), h.log_lines().end(), "Done"), 2);
}

}  // namespace
}  // namespace nestling
