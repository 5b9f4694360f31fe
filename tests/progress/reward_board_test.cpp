// The reward board: five coins worth 20, the drop and the pointers, the counter, and the way on
// by the scene's build position.
#include <gtest/gtest.h>

#include <string>

#include "content/common/feedback_pool.h"
#include "content/common/ui.h"
#include "content/progress/reward_board.h"
#include "kit/effects/pointer_bob.h"
#include "platform/fx/particle_system.h"
#include "platform/render/draw_order.h"
#include "platform/render/widgets.h"
#include "progress/coin_counter.h"
#include "progress/coins_add.h"
#include "progress/scenetools_extra.h"
#include "state/build_list.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Every scene of the build list at its position, each with a board.
struct Board : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        // The names are registered in build list order because the board chooses the next scene by
        // position; a changed order would change where it leads.
        for (std::string_view name : kBuildList)
            h.engine().scenes().add_to_build(std::string(name),
                                             [](Scene& s) { add_reward_board(s); });
    }
    // Opens `scene` with `coins` saved and its board switched on and dropped into view.
    void open_board(const std::string& scene, int coins = 0) {
        // Resets the balance on each call, so several scenes can be played in one harness. The 0.6
        // seconds let the coins finish dropping; before that they are not yet where a tap should
        // find them.
        h.store().set_int("TotalCoins", coins);
        h.open(scene);
        switch_on_reward_board(h.find("PizzaCoins"));
        h.seconds(0.6f);
    }
    ScenetoolsExtra& board() { return *h.obj("PizzaCoins").get<ScenetoolsExtra>(); }
    void tap_coin(int num) { h.tap("Coin" + std::to_string(num)); }
};

TEST_F(Board, FiveCoinsPayTwentyThenLeadOnByBuildPosition) {
    struct Case {
        const char* scene;
        const char* next;
    };
    for (const Case c : {Case{"HospitalScene", "DeliveryScene"}, Case{"MomSpa", "MomHairSpa"},
                         Case{"PressingScene2", "FoldingScene"}, Case{"BagPack", "BagPacking"},
                         Case{"BathScene", "SelectionScene"}}) {
        open_board(c.scene, 7);
        // Each coin pays 4, so a balance of 7 ends at 7 + 5 x 4 = 27.
        for (int num = 1; num <= 5; ++num) tap_coin(num);
        EXPECT_EQ(h.store().get_int("TotalCoins"), 27) << c.scene;
        // The way on waits two seconds after the fifth coin: at 1.9 the scene is still the old
        // one, and 0.2 later the next one is open.
        h.seconds(1.9f);
        EXPECT_EQ(h.scene_name(), c.scene);
        h.seconds(0.2f);
        EXPECT_EQ(h.scene_name(), c.next) << c.scene;
    }
}

TEST_F(Board, EachTapSoundsBuzzesAndBurstsAndTheFifthClosesTheBoard) {
    open_board("BathScene");
    // A reference to the live particle list, so each later size() sees the current number; a copy
    // would stay at its first size.
    const auto& coins_falling = h.obj("CoinsParticle").get<ParticleSystem>()->particles();
    tap_coin(1);
    const std::size_t first_burst = coins_falling.size();
    EXPECT_GT(first_burst, 0u);
    tap_coin(2);  // while the first fountain still falls
    EXPECT_GT(coins_falling.size(), first_burst);
    tap_coin(3);
    tap_coin(4);
    // This counter rises by 2 for each coin, unlike the saved balance, which rises by 4: four taps
    // make 8 here and the fifth makes 10.
    EXPECT_EQ(GameManager::Instance(h.engine()).CoinCounter, 8);
    EXPECT_TRUE(board().enabled());
    tap_coin(5);
    EXPECT_EQ(h.audio().play_count("sounds/coin"), 5);
    EXPECT_EQ(h.device().count("vibrate_ms"), 5);
    EXPECT_TRUE(h.obj("CoinsParticle").get<ParticleSystem>()->is_playing());
    EXPECT_EQ(GameManager::Instance(h.engine()).CoinCounter, 10);
    EXPECT_TRUE(h.logged("CoinsGet"));
    EXPECT_FALSE(board().enabled());
    EXPECT_FALSE(board().check);
    EXPECT_EQ(board().count, 5);
}

TEST_F(Board, ASecondTapOnATakenCoinPaysNothing) {
    open_board("BathScene");
    // The point is taken once, before the first tap, so both taps land on the same spot whatever
    // becomes of the coin.
    const Vec2 at = h.screen_of("Coin2");
    h.tap(at);
    h.tap(at);
    // Calls the handler directly, past the input system, so the handler itself must refuse a coin
    // that is already taken.
    board().ClickCoin(2);
    EXPECT_EQ(h.store().get_int("TotalCoins"), 4);
    EXPECT_EQ(board().count, 1);
    EXPECT_EQ(h.audio().play_count("sounds/coin"), 1);
}

TEST_F(Board, CoinsDropInWithBobbingPointersAndTheCounterShowsTwoDigits) {
    h.store().set_int("TotalCoins", 5);
    h.open("BathScene");
    EXPECT_EQ(h.obj("Coinzz").transform.local_position().y, 820.0f);  // waiting off screen
    switch_on_reward_board(h.find("PizzaCoins"));
    h.tick();
    EXPECT_EQ(h.obj("BoardCoins").get<Text>()->text, "05");
    h.seconds(0.6f);
    EXPECT_EQ(h.obj("Coinzz").transform.local_position(), (Vec3{0, -1, 0}));
    for (int num = 1; num <= 5; ++num)
        EXPECT_NE(h.obj("StarArrow" + std::to_string(num)).get<DownArrowEffect>(), nullptr);
    tap_coin(3);
    // The pointer of a taken coin is made transparent and not destroyed, so it can still be looked
    // up here.
    EXPECT_EQ(h.obj("StarArrow3").get<Image>()->color, (Color{1, 1, 1, 0}));
    // 5 saved coins and one coin worth 4 give 9, shown with its leading zero.
    EXPECT_EQ(h.obj("BoardCoins").get<Text>()->text, "09");

    // The text follows the store downwards too, even when the change did not come from a coin.
    h.store().set_int("TotalCoins", 0);
    h.tick();
    EXPECT_EQ(h.obj("BoardCoins").get<Text>()->text, "00");
}

// The scene's own coin counter, as every scene runs it.
struct SceneCounter : Behaviour {
    // Has to be set while the scene is being built, because start() passes it on to the counter.
    Ref<Text> shown;
    void start() override { start_coin_counter(*this, shown); }
};

TEST(BoardCounter, ReadsWhatTheScenesCounterReadsOnEveryTick) {
    testing::Harness h;
    h.add_scene("Game", [](Scene& s) {
        Object& c = ui::canvas(s, "Hud", 0);
        Object& counter = ui::text(c, "Coins", "00", {500, 330}, {130, 80}, 58);
        s.create("Counter").add<SceneCounter>().shown = counter.get<Text>()->ref<Text>();
        add_reward_board(s);
    });
    h.store().set_int("TotalCoins", 4);
    h.open("Game");
    switch_on_reward_board(h.find("PizzaCoins"));
    h.seconds(0.6f);
    // Compares the two texts with each other and not with a number, so a counter that lags a tick
    // behind the other is caught.
    auto same = [&] {
        return h.obj("BoardCoins").get<Text>()->text == h.obj("Coins").get<Text>()->text;
    };
    for (int num = 1; num <= 5; ++num) {
        h.tap("Coin" + std::to_string(num));  // the tick of the tap, then one more
        EXPECT_TRUE(same()) << "after coin " << num;
        h.tick();
        EXPECT_TRUE(same()) << "a tick after coin " << num;
    }
    // Rules out two counters that agree but are both stuck: 4 + 5 x 4 = 24.
    EXPECT_EQ(h.obj("BoardCoins").get<Text>()->text, "24");
}

// A scene celebrates its last step and drops the board while the effect still rises.
TEST(BoardLayers, TheCardAndItsTitleDrawOverTheScenesCelebrations) {
    testing::Harness h;
    h.add_scene("Game", [](Scene& s) {
        Feedback f = add_feedback_pool(s);
        // The effects are already playing when the board is added, so they are on screen together
        // with it.
        for (const Ref<ParticleSystem>& p : f.TaskParticles) p.get()->play();
        add_reward_board(s);
    });
    h.open("Game");
    switch_on_reward_board(h.find("PizzaCoins"));
    h.seconds(0.6f);
    std::vector<DrawItem> list;
    build_draw_list(h.engine(), list);
    // Gives an object's place in the draw list, where a later entry is drawn over an earlier one.
    // A missing name fails the test and yields 0, typed as std::size_t because both returns of the
    // lambda must have the same type.
    auto position = [&](const std::string& name) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].object->name == name) return i;
        ADD_FAILURE() << name << " is not drawn";
        return std::size_t{0};
    };
    const std::size_t dim = position("BoardDim"), title = position("BoardTitle");
    // With each celebration below the dim and the dim below the title, the title is above them
    // too.
    for (int n = 1; n <= kCelebrationCount; ++n)
        EXPECT_LT(position("Celebration" + std::to_string(n)), dim) << n;
    EXPECT_LT(dim, title);
}

TEST_F(Board, ItsOwnButtonsGoToTheHubAtOnceEvenInAChain) {
    for (const char* button : {"BoardNext", "BoardHome"}) {
        open_board("HospitalScene");
        // Five coins start the two-second way on to the next scene, so the button is pressed while
        // that wait is running.
        for (int num = 1; num <= 5; ++num) tap_coin(num);
        h.tap(button);
        EXPECT_EQ(h.scene_name(), "SelectionScene") << button;
        // Longer than the two-second wait, so a leftover way on would have moved the scene by now.
        h.seconds(2.5f);  // the board's own way on died with its scene
        EXPECT_EQ(h.scene_name(), "SelectionScene") << button;
    }
}

TEST_F(Board, TheFortyCoinButtonPaysAndCelebrates) {
    h.store().set_int("TotalCoins", 3);
    h.open("BathScene");
    auto& adder = h.obj("PizzaCoins").add<CoinsAdd>();
    // Called on a component added to the open scene with no tick in between, so it must work
    // without waiting for a later frame; 3 + 40 = 43.
    adder.CoinsAddUp();
    EXPECT_EQ(h.store().get_int("TotalCoins"), 43);
    EXPECT_TRUE(h.logged("PlayerPref coins wala = 43"));
    EXPECT_TRUE(h.obj("CoinsParticle").get<ParticleSystem>()->is_playing());
}

}  // namespace
}  // namespace nestling
