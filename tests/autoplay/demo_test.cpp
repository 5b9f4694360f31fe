// The game playing itself: the whole demo from boot with the house ads a child would meet, its
// rounds, and the ways a run fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "app/scene_table.h"
#include "autoplay/demo.h"
#include "autoplay/players.h"
#include "content/shell/ads_overlay_content.h"
#include "content/shell/selection_content.h"
#include "platform/core/behaviour.h"
#include "platform/core/services.h"
#include "shell/ads_manager.h"
#include "shell/selection_scene.h"
#include "support/harness.h"
#include "support/play_scene.h"

namespace nestling {
namespace {

using autoplay::Demo;
using testing::play_scene;
using testing::Played;

struct WholeDemo : ::testing::Test {
    testing::Harness h;
    std::unique_ptr<AdsManager> house;
    void with_house_ads(AdsManager::Options o) {
        house = std::make_unique<AdsManager>(h.engine(), o, build_ads_overlay);
        h.engine().services().ads_ptr = house.get();
    }
    void TearDown() override { h.engine().services().ads_ptr = &h.ads(); }

    // The games entered, in order: each scene right after "Loading".
    static std::vector<std::string> games(const Played& p) {
        std::vector<std::string> out;
        for (std::size_t i = 1; i < p.scenes.size(); ++i)
            if (p.scenes[i - 1] == "Loading") out.push_back(p.scenes[i]);
        return out;
    }
    static std::vector<std::string> hub_games(bool with_locked) {
        std::vector<std::string> out;
        for (int index : kHubOrder)
            if (with_locked || (index != 9 && index != 20 && index != 26 && index != 27))
                out.emplace_back(SelectionScene::scene_of_index(index));
        return out;
    }
};

TEST_F(WholeDemo, PlaysEveryGameOfTheHubInOrderFromBootClosingTheAdsOnTheWay) {
    with_house_ads({});
    register_game_scenes(h.engine().scenes());
    const Played p = play_scene(h.engine(), "Splash");
    ASSERT_EQ(p.state, Demo::State::complete) << p.failure;
    EXPECT_EQ(std::vector<std::string>(p.scenes.begin(), p.scenes.begin() + 4),
              (std::vector<std::string>{"Splash", "Boot", "MainMenu", "SelectionScene"}));
    EXPECT_EQ(games(p), hub_games(true));
    EXPECT_EQ(p.scenes.back(), "SelectionScene");
    ASSERT_EQ(p.said.size(), 1u);
    // The coins every built game's board paid and the rewards its player claimed on the way
    // (the menu's visit to the trophy makes the catalogue known, so the games unlock some).
    EXPECT_EQ(p.said[0], "demo complete: scenes=" + std::to_string(p.scenes.size()) +
                             " coins=" + std::to_string(h.store().get_int("TotalCoins")));
    const int claimed = testing::claimed_rewards(h.store());
    EXPECT_GT(claimed, 0);
    EXPECT_EQ(p.coins, testing::round_from_the_hub().coins + claimed);
    EXPECT_EQ(h.store().get_int("TotalCoins"), p.coins);
    for (const char* lock :
         {"HubLockCrawling", "HubLockPlaytime", "HubLockMakeOver", "HubLockMomRoom"})
        EXPECT_EQ(h.store().get_int(lock), 1) << lock;
    const auto interstitials =
        std::count_if(h.log_lines().begin(), h.log_lines().end(),
                      [](const std::string& l) { return l.rfind("Interstitial shown: ", 0) == 0; });
    EXPECT_GE(interstitials, 2);  // and each was closed, or the demo would have stalled
}

// Only the hub's choices matter here: the games are stand-ins.
TEST_F(WholeDemo, AnInterstitialAsAGameStartsIsClosedBeforeTheChildsFirstTouch) {
    // The wardrobe asks for one as it starts, and its player carries the first item at once: a
    // touch that lands on the ad would leave the item where it was.
    with_house_ads({});
    register_game_scenes(h.engine().scenes());
    h.open("SelectionScene");
    h.seconds(static_cast<float>(AdsManager::kFirstInterstitialAfter) + 5.0f);
    testing::PlayOptions until_back{.until_scenes = 2};
    const Played p = play_scene(h.engine(), "MomDressing", until_back);
    EXPECT_TRUE(h.logged("Interstitial shown: Mom DressUp"));
    EXPECT_EQ(p.failure, "");
    EXPECT_EQ(p.scenes.back(), "SelectionScene");
}

TEST_F(WholeDemo, OfflineTheLockedGamesAreLeftOut) {
    with_house_ads({.ads_on = true, .offline = true});
    autoplay::Players players = testing::register_stub_games(h.engine().scenes());
    const Played p = play_scene(h.engine(), "Splash", {.players = players});
    ASSERT_EQ(p.state, Demo::State::complete) << p.failure;
    EXPECT_EQ(games(p), hub_games(false));
}

// One built game is enough to see that its board pays again in the second round.
TEST_F(WholeDemo, InRoundsItStartsAgainAtTheHubAfterEachRound) {
    std::string game;  // the strip's first built game whose own board pays
    for (int index : kHubOrder) {
        const SceneRow* row = scene_row(SelectionScene::scene_of_index(index));
        if (row && row->coins > 0) {
            game = std::string(row->name);
            break;
        }
    }
    ASSERT_NE(game, "");
    autoplay::Players players = testing::register_stub_games(h.engine().scenes(), {game});
    const Played p = play_scene(h.engine(), "SelectionScene",
                                {.players = players, .until_rounds = 2, .rounds = true});
    // The second round begins on the hub where the first ended.
    const testing::Round round =
        testing::round_from_the_hub([&](std::string_view scene) { return scene == game; });
    ASSERT_GT(round.coins, 0);
    EXPECT_EQ(p.said, (std::vector<std::string>{
                          "demo complete: scenes=" + std::to_string(round.scenes) +
                              " coins=" + std::to_string(round.coins),
                          "demo complete: scenes=" + std::to_string(round.scenes - 1) +
                              " coins=" + std::to_string(2 * round.coins)}));
    EXPECT_EQ(p.state, Demo::State::playing);
}

TEST_F(WholeDemo, APersonsTouchInTheAttractModeHandsThemTheMenu) {
    register_game_scenes(h.engine().scenes());
    Demo demo(h.engine(), scene_players(), {.rounds = true, .say = {}});
    h.open("SelectionScene");
    auto run = [&](float seconds) {
        for (int t = 0; t < static_cast<int>(seconds * 60.0f); ++t) {
            h.tick();
            demo.after_tick();
        }
    };
    run(12.0f);  // the demo is off into a game
    ASSERT_EQ(demo.state(), Demo::State::playing);
    ASSERT_NE(h.scene_name(), "SelectionScene");
    EXPECT_TRUE(demo.hand_over("MainMenu"));
    const std::size_t before = h.scenes_visited().size();
    run(20.0f);
    EXPECT_EQ(demo.state(), Demo::State::complete);
    EXPECT_EQ(
        std::vector<std::string>(h.scenes_visited().begin() + before, h.scenes_visited().end()),
        std::vector<std::string>{"MainMenu"});  // and nothing plays on by itself
    EXPECT_FALSE(demo.hand_over("MainMenu"));   // later touches are the game's
}

TEST_F(WholeDemo, APlayerThatDoesNotFinishInItsBoundFailsTheDemo) {
    h.add_scene("Stuck", [](Scene& s) { s.create("Nothing"); });
    autoplay::Players players;
    players.add("Stuck", {autoplay::play_waiting, 1.5f});
    const Played p = play_scene(h.engine(), "Stuck", {.players = players});
    EXPECT_EQ(p.state, Demo::State::failed);
    EXPECT_EQ(p.said,
              (std::vector<std::string>{"demo failed: Stuck: did not finish within 1.5 s"}));
}

TEST_F(WholeDemo, AContentErrorFailsTheDemoNamingIt) {
    h.expect_content_error("no active object named \"Missing\"");
    struct Broken : Behaviour {
        void start() override { engine().find("Missing"); }
    };
    h.add_scene("Broken", [](Scene& s) { s.create("Controller").add<Broken>(); });
    autoplay::Players players;
    players.add("Broken", {autoplay::play_waiting, 10.0f});
    const Played p = play_scene(h.engine(), "Broken", {.players = players});
    EXPECT_EQ(p.said,
              (std::vector<std::string>{
                  "demo failed: Broken: content error: no active object named \"Missing\""}));
}

TEST_F(WholeDemo, ASceneWithNoPlayerThatIsNotComingSoonFailsTheDemo) {
    register_game_scenes(h.engine().scenes());
    h.add_scene("Unplayed", [](Scene& s) { s.create("Something"); });
    const Played p = play_scene(h.engine(), "Unplayed");
    EXPECT_EQ(p.said,
              (std::vector<std::string>{"demo failed: Unplayed: no player for this scene"}));
}

}  // namespace
}  // namespace nestling
