// The boot bar and the loading screen, played through the game's own scenes; the game the
// loading screen opens is a stand-in, since any game will do.
#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "platform/render/widgets.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct LoadingScreen : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.add_scene("SomeGame", [](Scene& s) { s.create("Game"); });
    }

    // The hub's way in: name the target, open "Loading".
    void enter(const std::string& target) {
        GameManager::Instance(h.engine()).ScenetoLoad = target;
        h.open("Loading");
    }
    float fill() { return h.obj("Bar").get<Image>()->fill_amount(); }
    bool continue_enabled() { return h.obj("ContinueButton").get<Button>()->enabled(); }
};

TEST_F(LoadingScreen, BarFillsAtMostOnePercentAStepThenPausesThenOffersContinue) {
    enter("SomeGame");
    int ticks = 0;
    int max_percent = 0;
    while (fill() < 1.0f && ticks < 1000) {
        h.tick();
        ++ticks;
        const std::string t = h.obj("Percent").get<Text>()->text;
        max_percent = std::max(max_percent, std::stoi(t));
    }
    // 100 steps of 0.01, one every other tick (0.022 s of real time), however fast the load.
    EXPECT_GE(ticks, 200);
    EXPECT_LE(ticks, 206);
    EXPECT_EQ(max_percent, 100);
    EXPECT_FALSE(continue_enabled());
    h.seconds(2.9f);
    EXPECT_FALSE(continue_enabled());
    EXPECT_TRUE(h.obj("LoadingText").active_self());
    h.seconds(0.2f);
    EXPECT_TRUE(continue_enabled());
    EXPECT_TRUE(h.obj("TapToContinue").active_self());
    EXPECT_EQ(h.scene_name(), "Loading");
    EXPECT_TRUE(h.ads().mrec_visible());
}

TEST_F(LoadingScreen, ContinueTappedDuringTheAutomaticWaitActivatesOnce) {
    enter("SomeGame");
    h.seconds(3.5f + 3.1f);
    h.tap("ContinueButton");
    h.tick();
    EXPECT_EQ(h.scene_name(), "SomeGame");
    h.seconds(12.0f);  // the automatic call would have come by now
    EXPECT_EQ(h.scenes_visited(), (std::vector<std::string>{"Loading", "SomeGame"}));
    // Shown as the loading screen hands over.
    EXPECT_EQ(h.ads().count("ShowBanner"), 1);
    EXPECT_FALSE(h.ads().mrec_visible());
}

TEST_F(LoadingScreen, ContinuesByItselfTenSecondsAfterTheButton) {
    enter("MomSpa");
    h.seconds(3.5f + 3.1f + 9.8f);
    EXPECT_EQ(h.scene_name(), "Loading");
    h.seconds(0.5f);
    EXPECT_EQ(h.scene_name(), "MomSpa");
}

TEST_F(LoadingScreen, AnUnknownTargetGoesToTheHub) {
    enter("MiniGameNowhere");
    h.seconds(3.5f + 3.1f + 10.5f);
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    EXPECT_TRUE(h.logged("Loading: no scene MiniGameNowhere, going to SelectionScene"));
}

TEST(BootBar, FillsPerTickThenLoadsTheMenu) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    h.open("Boot");
    // 0.003 a tick: 334 ticks of filling, then the menu.
    h.tick(300);
    EXPECT_EQ(h.scene_name(), "Boot");
    h.tick(40);
    EXPECT_EQ(h.scene_name(), "MainMenu");
    EXPECT_TRUE(h.logged("else"));
    EXPECT_EQ(h.device().count("keep_screen_awake"), 1);
}

}  // namespace
}  // namespace nestling
