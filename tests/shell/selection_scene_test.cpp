// The mini-game hub, played through its own content.
#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"
#include "progress/coin_counter.h"
#include "shell/grown_ups_gate.h"
#include "shell/selection_scene.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Plays the mini-game hub from its own content: the table of games, locks, the rate popup, the
// gliding strip, coins and popups. SetUp opens the hub and ticks once, and start() does the same
// for a second harness when a test needs the next start of the game. A game is entered in two
// steps, since SceneLoad stores the target in the shared run state and opens the loading screen,
// which then goes on to that target. Taps on the strip have to wait until its opening glide is
// over.
struct Hub : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        start(h);
        ASSERT_NE(SelectionScene::instance.get(), nullptr);
    }
    void start(testing::Harness& on) {
        register_game_scenes(on.engine().scenes());
        on.open("SelectionScene");
        on.tick();
    }
    GameManager& gm() { return GameManager::Instance(h.engine()); }
    SelectionScene& hub() { return *SelectionScene::instance.get(); }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    // After the glide, swipes the strip a little so that the crawling race and the baby's
    // dressing (9 and 10) are both on screen.
    void show_middle(testing::Harness& on) {
        // The glide is over by 5.1 s, as the strip's own test checks; dragging earlier would
        // compete with it.
        on.seconds(5.2f);
        on.drag(Vec2{300, 460}, Vec2{740, 460});
    }
    // Through the loading screen, tapping as soon as it offers to go on.
    void through_loading() {
        // A fatal check in a helper leaves only the helper; the calling test runs on and reports
        // its own failures as well.
        ASSERT_EQ(h.scene_name(), "Loading");
        h.seconds(3.5f + 3.1f);
        h.tap("ContinueButton");
        h.tick();
    }
};

TEST_F(Hub, EachIndexOfTheTableNamesItsScene) {
    // The numbering has gaps: 13 to 19, 23 and 25 name no scene.
    const std::pair<int, const char*> table[] = {
        {1, "HospitalScene"}, {2, "MiniGameCash"},       {3, "CookingScene"},
        {4, "MomDressing"},   {5, "BabyRoomDecoration"}, {6, "BathScene"},
        {7, "ClothWashing"},  {8, "PressingScene2"},     {9, "BabyCrawlingMiniGame"},
        {10, "BabyDressing"}, {11, "DiaperScene"},       {12, "DrawingSelection"},
        {20, "PlayingScene"}, {21, "BabyFeeding"},       {22, "BagPack"},
        {24, "MomSpa"},       {26, "MomMakeOver"},       {27, "MomRoomDecoration"},
    };
    h.ads().clear();
    for (const auto& [index, scene] : table) {
        // Lowered before each call, so that finding it raised shows this very call did it.
        gm().CHeckForPanels = false;
        hub().SceneLoad(index);
        EXPECT_EQ(gm().ScenetoLoad, scene) << index;
        EXPECT_TRUE(gm().CHeckForPanels) << index;
        EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"ShowInterstitial", "SelectionScene"}))
            << index;
    }
    EXPECT_TRUE(h.logged("Baby Dressing Load"));
    // Both ends of the long gap, the two single gaps and values beyond either end. Each must leave
    // the target as the last valid call set it, which was index 27.
    for (int outside : {0, 13, 19, 23, 25, 28, -1}) {
        hub().SceneLoad(outside);
        EXPECT_EQ(gm().ScenetoLoad, "MomRoomDecoration") << outside;
    }
    h.tick();
    EXPECT_EQ(h.scene_name(), "Loading");
}

TEST_F(Hub, IndexTenEntersBabyDressingThroughTheLoadingScreenLikeTheOthers) {
    show_middle(h);
    h.tap("Game10");
    h.tick();
    through_loading();
    EXPECT_EQ(h.scene_name(), "BabyDressing");
    EXPECT_EQ(h.scenes_visited(),
              (std::vector<std::string>{"SelectionScene", "Loading", "BabyDressing"}));
    EXPECT_TRUE(h.logged("Baby Dressing Load"));
    EXPECT_TRUE(gm().CHeckForPanels);
}

TEST_F(Hub, AnIndexOutsideTheTableReentersTheLastTargetTheMenuOnAFreshStart) {
    // Nothing has been chosen yet, so the target is still its starting value, MainMenu. The
    // loading screen is passed through even so.
    hub().SceneLoad(99);
    h.tick();
    through_loading();
    EXPECT_EQ(h.scene_name(), "MainMenu");
}

TEST_F(Hub, ALockedEntryStaysLockedOfflineAndOpensForGoodAfterARewardedAd) {
    auto locked = [](testing::Harness& on) { return !on.obj("Game9").get<Button>()->interactable; };
    show_middle(h);
    ASSERT_TRUE(shown("HubLockCrawling"));
    EXPECT_TRUE(locked(h));
    h.ads().rewarded = RecordingAds::Rewarded::offline;
    h.tap("Game9");  // the lock lies over the game: tapping the game asks for the ad
    EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"ShowRewarded", "Hub Unlock"}));
    EXPECT_TRUE(locked(h));
    EXPECT_EQ(h.store().get_int("HubLockCrawling"), 0);
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    h.tap("HubLockCrawling");
    EXPECT_TRUE(locked(h));

    // The same lock must open in the same session once an ad is available, so a refusal may not
    // disable it.
    h.ads().rewarded = RecordingAds::Rewarded::grant;
    h.tap("HubLockCrawling");
    EXPECT_FALSE(locked(h));
    EXPECT_FALSE(shown("HubLockCrawling"));
    EXPECT_EQ(h.store().get_int("HubLockCrawling"), 1);
    EXPECT_TRUE(shown("HubLockPlaytime"));  // the other locks stay

    testing::Harness again(1, h.data_dir());  // the next start of the game
    start(again);
    EXPECT_FALSE(locked(again));
    EXPECT_EQ(again.find("HubLockCrawling"), nullptr);
    EXPECT_NE(again.find("HubLockMakeOver"), nullptr);
    // The saved value alone opened the entry; no ad was asked for on this start.
    EXPECT_EQ(again.ads().count("ShowRewarded"), 0);
}

TEST_F(Hub, TheRatePopupComesOnEveryThirdReturnFromAGameNotFromTheMenu) {
    EXPECT_FALSE(shown("RatePopup"));  // arrived from the menu
    std::vector<bool> popped;
    for (int visit = 1; visit <= 6; ++visit) {
        // This flag is what marks an arrival as a return from a game; without it a visit does not
        // count towards the popup.
        gm().CHeckForPanels = true;  // back from a mini-game
        h.open("SelectionScene");
        h.tick();
        // Recorded before the popup is closed, as the next line would otherwise wipe out the
        // result.
        popped.push_back(shown("RatePopup"));
        if (shown("RatePopup")) h.tap("CrossRate");
        EXPECT_FALSE(shown("RatePopup"));
    }
    EXPECT_EQ(popped, (std::vector<bool>{false, false, true, false, false, true}));

    // Raised once for three openings, so entering the hub must not lower it. No tick is run
    // between them either: each opening has to count by itself, and together they make the ninth
    // return.
    gm().CHeckForPanels = true;
    for (int visit = 0; visit < 3; ++visit) h.open("SelectionScene");
    h.tick();
    ASSERT_TRUE(shown("RatePopup"));
    h.tap("RateYes");
    EXPECT_FALSE(shown("RatePopup"));
    EXPECT_TRUE(shown("GrownUpsGate"));  // the store is for grown-ups
    EXPECT_EQ(h.device().count("open_url"), 0);
    h.press(h.screen_of("GateHold"));
    h.seconds(GrownUpsGate::kHoldSeconds + 0.1f);
    h.release();
    EXPECT_EQ(h.device().calls().back(), (RecordedCall{"open_url", h.ads().rate_link}));
    EXPECT_TRUE(h.logged("Rating Link"));
}

TEST_F(Hub, TheStripGlidesAlongAndBackThenTheCarDrivesForGood) {
    EXPECT_EQ(h.ads().count("ShowBanner"), 1);
    // The hub asks for this ad on arrival under the name "Selection"; leaving for a game asks
    // under "SelectionScene".
    EXPECT_EQ(h.ads().calls()[1], (RecordedCall{"ShowInterstitial", "Selection"}));
    EXPECT_TRUE(h.obj("Scroller").get<ScrollView>()->enabled());
    for (const char* baby : {"Baby", "Baby2", "Baby3"})
        EXPECT_EQ(h.obj(baby).get<Animator>()->current_state(), "BabySelection") << baby;

    Object& content = h.obj("Content");
    Object& car = h.obj("car");
    const Vec3 parked = car.transform.local_position();
    h.seconds(3.0f);
    // Three seconds in, the strip is at or near its far end, so a margin of 40 is allowed while
    // the car must not have moved at all.
    EXPECT_NEAR(content.transform.local_position().x, SelectionScene::kContentFar.x, 40.0f);
    EXPECT_EQ(car.transform.local_position(), parked);
    h.seconds(2.1f);
    // By 5.1 s the strip must be back at exactly its starting place.
    EXPECT_EQ(content.transform.local_position(), (Vec3{0, 0, 0}));
    // Six checks 11.3 s apart cover 67.8 s. The car must have moved between any two of them yet
    // stay between its parking place and its goal, so it has to repeat its drive and not run off.
    for (int check = 0; check < 6; ++check) {  // a minute and more later it still drives
        const float x = car.transform.local_position().x;
        const float turn = h.obj("tire1").transform.local_rotation();
        h.seconds(11.3f);
        EXPECT_NE(car.transform.local_position().x, x) << check;
        EXPECT_NE(h.obj("tire1").transform.local_rotation(), turn) << check;
        EXPECT_GE(car.transform.local_position().x, parked.x);
        EXPECT_LE(car.transform.local_position().x, SelectionScene::kCarGoal.x);
    }
}

TEST_F(Hub, CoinsShowTheSavedBalance) {
    // The balance is padded to two digits: 0 shows as "00" and 8 as "08".
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "00");
    add_coins(h.engine(), 8);
    h.tick();
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "08");
}

TEST_F(Hub, PopupsOpenFromTheirButtonsAndEachCrossClosesItsOwn) {
    h.seconds(5.2f);
    h.tap("CoinsButton");
    EXPECT_TRUE(shown("CoinsPopup"));
    h.tap("CrossFull");
    EXPECT_FALSE(shown("CoinsPopup"));
    h.tap("HelpButton");
    EXPECT_TRUE(shown("HelpPopup"));
    h.tap("Crosshalf");
    EXPECT_FALSE(shown("HelpPopup"));

    struct Case {
        void (SelectionScene::*cross)();
        // The position in PopUps of the one popup that this cross hides.
        std::size_t closes;
    };
    // Five crosses serve three popups: entries 1 and 2 are each closed by two different ones.
    for (const Case c : {Case{&SelectionScene::CrossFull, 0}, Case{&SelectionScene::Crosshalf, 1},
                         Case{&SelectionScene::CrossVideo, 1}, Case{&SelectionScene::CrossRate, 2},
                         Case{&SelectionScene::CrossVideoTemp, 2}}) {
        // All are shown first, so the loop below can tell that exactly one was hidden. For
        // Crosshalf, entry 1 must be off and the others still on.
        for (const Ref<Object>& p : hub().PopUps) p->set_active(true);
        (hub().*c.cross)();
        for (std::size_t i = 0; i < hub().PopUps.size(); ++i)
            EXPECT_EQ(hub().PopUps[i]->active_self(), i != c.closes) << c.closes << " " << i;
    }
}

TEST_F(Hub, HomeGoesStraightToTheMenu) {
    h.tap("Home");
    h.tick();
    // The list holds no "Loading", unlike the way into a game.
    EXPECT_EQ(h.scenes_visited(), (std::vector<std::string>{"SelectionScene", "MainMenu"}));
}

}  // namespace
}  // namespace nestling
