// The game playing itself: the players of the shell's scenes, one visit each, and the whole demo
// from boot, with the house ads a child would meet.
#include <gtest/gtest.h>

#include <algorithm>

#include "autoplay/demo.h"
#include "autoplay/waiting_player.h"
#include "content/registry.h"
#include "content/shell/ads_overlay_content.h"
#include "content/shell/selection_content.h"
#include "platform/core/services.h"
#include "shell/ads_manager.h"
#include "state/game_manager.h"
#include "platform/core/behaviour.h"
#include "shell/selection_scene.h"
#include "support/harness.h"

namespace nestling {
namespace {

using autoplay::Demo;

struct Played {
    std::vector<std::string> scenes;  // every activation, in order
    std::vector<std::string> said;
    Demo::State state;
};

// Runs the demo from `start` until it ends, or until `until_scenes` scenes have become active.
Played play(testing::Harness& h, autoplay::Players players, const std::string& start,
            std::size_t until_scenes = 0) {
    Played p;
    // The scene manager keeps its listeners for the engine's life.
    auto scenes = std::make_shared<std::vector<std::string>>();
    h.engine().scenes().on_scene_active([scenes](const Scene& s) { scenes->push_back(s.name()); });
    Demo demo(h.engine(), std::move(players),
              {.say = [&p](const std::string& l) { p.said.push_back(l); }});
    EXPECT_TRUE(h.engine().scenes().load(start));
    for (int t = 0; t < 60 * 60 * 30 && demo.state() == Demo::State::playing; ++t) {
        if (until_scenes && scenes->size() >= until_scenes) break;
        h.tick();
        demo.after_tick();
    }
    p.scenes = *scenes;
    p.state = demo.state();
    return p;
}

TEST(ShellPlayers, EachFinishesItsSceneByItsOwnWayOut) {
    struct Case {
        const char* scene;
        const char* target;  // the hub's choice for the loading screen
        const char* reaches;
    };
    for (const Case c :
         {Case{"Splash", "", "Boot"}, Case{"Boot", "", "MainMenu"},
          Case{"MainMenu", "", "SelectionScene"}, Case{"SelectionScene", "", "Loading"},
          Case{"Loading", "BathScene", "BathScene"},
          Case{"MiniGameSelection", "", "SelectionScene"}}) {
        testing::Harness h;
        register_game_scenes(h.engine().scenes());
        if (*c.target) GameManager::Instance(h.engine()).ScenetoLoad = c.target;
        const Played p = play(h, autoplay::game_players(), c.scene, 2);
        EXPECT_EQ(p.state, Demo::State::playing)
            << c.scene << ": " << (p.said.empty() ? "" : p.said[0]);
        EXPECT_EQ(p.scenes, (std::vector<std::string>{c.scene, c.reaches})) << c.scene;
        EXPECT_EQ(h.store().get_int("TotalCoins"), 0) << c.scene;
    }
}

struct WholeDemo : ::testing::Test {
    testing::Harness h;
    std::unique_ptr<AdsManager> house;
    void SetUp() override { register_game_scenes(h.engine().scenes()); }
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
    const Played p = play(h, autoplay::game_players(), "Splash");
    ASSERT_EQ(p.state, Demo::State::complete) << (p.said.empty() ? "" : p.said.back());
    EXPECT_EQ(std::vector<std::string>(p.scenes.begin(), p.scenes.begin() + 4),
              (std::vector<std::string>{"Splash", "Boot", "MainMenu", "SelectionScene"}));
    EXPECT_EQ(games(p), hub_games(true));
    EXPECT_EQ(p.scenes.back(), "SelectionScene");
    ASSERT_EQ(p.said.size(), 1u);
    // The coins the games' boards paid (the bath's 20 among them), as saved.
    EXPECT_EQ(p.said[0], "demo complete: scenes=" + std::to_string(p.scenes.size()) +
                             " coins=" + std::to_string(h.store().get_int("TotalCoins")));
    // The checkup, the delivery and the bath (60), and the runner's player's catch (50).
    EXPECT_EQ(h.store().get_int("TotalCoins"), 110);
    for (const char* lock :
         {"HubLockCrawling", "HubLockPlaytime", "HubLockMakeOver", "HubLockMomRoom"})
        EXPECT_EQ(h.store().get_int(lock), 1) << lock;
    const auto interstitials =
        std::count_if(h.log_lines().begin(), h.log_lines().end(),
                      [](const std::string& l) { return l.rfind("Interstitial shown: ", 0) == 0; });
    EXPECT_GE(interstitials, 2);  // and each was closed, or the demo would have stalled
}

TEST_F(WholeDemo, OfflineTheLockedGamesAreLeftOut) {
    with_house_ads({.ads_on = true, .offline = true});
    const Played p = play(h, autoplay::game_players(), "Splash");
    ASSERT_EQ(p.state, Demo::State::complete) << (p.said.empty() ? "" : p.said.back());
    EXPECT_EQ(games(p), hub_games(false));
}

TEST_F(WholeDemo, InRoundsItStartsAgainAtTheHubAfterEachRound) {
    std::vector<std::string> said;
    std::vector<int> coins;  // the saved balance as each line was said
    auto say = [&](const std::string& l) {
        said.push_back(l);
        coins.push_back(h.store().get_int("TotalCoins"));
    };
    Demo demo(h.engine(), autoplay::game_players(), {.rounds = true, .say = say});
    ASSERT_TRUE(h.engine().scenes().load("SelectionScene"));
    for (int t = 0; t < 60 * 60 * 30 && said.size() < 2; ++t) {
        h.tick();
        demo.after_tick();
    }
    // A round from the hub: the hub, then Loading, a game and the hub again for each of 18 games,
    // with the delivery after the checkup;
    // the second round begins on the hub where the first ended.
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(said, (std::vector<std::string>{
                        "demo complete: scenes=56 coins=" + std::to_string(coins[0]),
                        "demo complete: scenes=55 coins=" + std::to_string(coins[1])}));
    EXPECT_GT(coins[1], coins[0]);  // each round's boards pay again
    EXPECT_EQ(demo.state(), Demo::State::playing);
}

TEST_F(WholeDemo, APlayerThatDoesNotFinishInItsBoundFailsTheDemo) {
    h.add_scene("Stuck", [](Scene& s) { s.create("Nothing"); });
    autoplay::Players players;
    players.add("Stuck", [] { return std::make_unique<autoplay::WaitingPlayer>(1.5f); });
    const Played p = play(h, std::move(players), "Stuck");
    EXPECT_EQ(p.state, Demo::State::failed);
    EXPECT_EQ(p.said,
              (std::vector<std::string>{"demo failed: Stuck: did not finish within 1.5 s"}));
}

TEST_F(WholeDemo, AContentErrorFailsTheDemoNamingIt) {
    h.expect_content_errors();
    struct Broken : Behaviour {
        void start() override { engine().find("Missing"); }
    };
    h.add_scene("Broken", [](Scene& s) { s.create("Controller").add<Broken>(); });
    autoplay::Players players;
    players.add<autoplay::WaitingPlayer>("Broken");
    const Played p = play(h, std::move(players), "Broken");
    EXPECT_EQ(p.said,
              (std::vector<std::string>{
                  "demo failed: Broken: content error: no active object named \"Missing\""}));
}

TEST_F(WholeDemo, ASceneWithNoPlayerThatIsNotComingSoonFailsTheDemo) {
    h.add_scene("Unplayed", [](Scene& s) { s.create("Something"); });
    const Played p = play(h, autoplay::game_players(), "Unplayed");
    EXPECT_EQ(p.said,
              (std::vector<std::string>{"demo failed: Unplayed: no player for this scene"}));
}

}  // namespace
}  // namespace nestling
