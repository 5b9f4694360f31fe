// The mini-game base and its heads-up layer: `instance`, the two ways of Next, Home, the coin
// counter, and the buttons wired by the one layout call.
#include <gtest/gtest.h>

#include "content/common/feedback_pool.h"
#include "content/progress/mini_game_hud.h"
#include "platform/render/widgets.h"
#include "progress/mini_game.h"
#include "progress/scenetools_extra.h"
#include "support/harness.h"

namespace nestling {
namespace {

// A controller of either usual kind: Next leads on to "After" at once, or opens the board first.
struct Game : MiniGameController<Game> {
    explicit Game(bool board_first) {
        settings.next_scene = "After";
        settings.next_placement = "Game";
        settings.next_opens_board = board_first;
    }
    int begun = 0;
    int boards = 0;
    void begin() override { ++begun; }
    void board_opened() override { ++boards; }
};

struct MiniGameBase : ::testing::Test {
    testing::Harness h;
    void open(bool board_first, int coins = 0, HudPieces pieces = {}) {
        h.store().set_int("TotalCoins", coins);
        h.add_scene("Game", [board_first, pieces](Scene& s) {
            auto& game = s.create("GameController").add<Game>(board_first);
            static_cast<Feedback&>(game) = add_feedback_pool(s);
            add_mini_game_hud(s, game, 50, pieces);
        });
        h.add_scene("After", [](Scene&) {});
        h.add_scene("SelectionScene", [](Scene&) {});
        h.open("Game");
        h.tick();
    }
    Game& game() { return *h.obj("GameController").get<Game>(); }
    bool board_on() { return h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled(); }
    int clicks() {
        int n = 0;
        for (int i = 1; i <= 4; ++i) n += h.audio().play_count("sounds/click" + std::to_string(i));
        return n;
    }
};

TEST_F(MiniGameBase, StartPublishesTheInstanceWhichGoesWithItsController) {
    open(false, 7);
    EXPECT_EQ(Game::instance.get(), &game());
    EXPECT_EQ(game().begun, 1);
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "07");
    h.store().set_int("TotalCoins", 120);
    h.tick();
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "120");
    EXPECT_EQ(h.find("Next"), nullptr);  // hidden until the scene shows it

    h.obj("GameController").destroy();
    h.tick();
    EXPECT_EQ(Game::instance.get(), nullptr);
}

TEST_F(MiniGameBase, NextLeadsOnAtOnceWithItsClickAndItsInterstitial) {
    open(false);
    game().NextBtnAfter2star();
    h.tap("Next");
    EXPECT_EQ(h.scene_name(), "After");
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(h.ads().count("ShowInterstitial"), 1);
}

TEST_F(MiniGameBase, NextOpensTheBoardFirstAndStaysInReachAboveIt) {
    open(true);
    game().NextBtnAfter2star();
    h.tap("Next");
    EXPECT_TRUE(board_on());
    EXPECT_EQ(game().boards, 1);
    EXPECT_EQ(game().NextCount, 1);
    EXPECT_EQ(h.scene_name(), "Game");
    h.seconds(0.6f);  // the board's dim is down
    h.tap("Next");
    EXPECT_EQ(h.scene_name(), "After");
}

TEST_F(MiniGameBase, TheBoardsNextAndHomeLeaveAsTheScenesWould) {
    open(true);
    game().open_board();
    h.seconds(0.6f);
    h.tap("BoardNext");
    EXPECT_EQ(h.scene_name(), "After");  // not the board's usual hub: the scene's way on

    h.open("Game");
    h.tick();
    h.tap("Home");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    EXPECT_EQ(clicks(), 1);
}

// A new scene's first frame is drawn before its controller starts the counter.
TEST_F(MiniGameBase, TheCounterReadsTheBalanceFromTheScenesFirstFrame) {
    h.store().set_int("TotalCoins", 120);
    h.add_scene("Game", [](Scene& s) { add_mini_game_hud(s, s.create("C").add<Game>(false), 50); });
    h.open("Game");  // built at the end of this tick; nothing started yet
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "120");
}

// A scene that pays nothing: Home and Next, no coin counter (and no sequence for it), no board.
TEST_F(MiniGameBase, AHudWithoutPayHasNeitherCoinsNorBoard) {
    open(false, 7, {.coins = false, .board = false});
    EXPECT_EQ(h.find("Coins"), nullptr);
    EXPECT_EQ(h.find("PizzaCoins"), nullptr);
    EXPECT_FALSE(game().starstext);
    EXPECT_FALSE(game().StarsClick);
    EXPECT_EQ(h.engine().scheduler().pending(), 0u);  // no counter refreshing nothing
    game().NextBtnAfter2star();
    h.tap("Next");
    EXPECT_EQ(h.scene_name(), "After");
}

TEST_F(MiniGameBase, CelebrateLeadsOnTwoSecondsLater) {
    open(false);
    game().Celebrate();
    h.seconds(1.9f);
    EXPECT_EQ(h.scene_name(), "Game");
    h.seconds(0.2f);
    EXPECT_EQ(h.scene_name(), "After");
}

}  // namespace
}  // namespace nestling
