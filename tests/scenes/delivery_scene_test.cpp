// The delivery, played by gestures: one tap on the curtain, the timing of the birth, the way on.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "platform/audio/audio_source.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"
#include "progress/scenetools_extra.h"
#include "scenes/birth/delivery_scene.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Each test gets its own harness with the delivery scene already open and one tick run, so the
// scene's start has happened before the first expectation. The helpers look objects up by name on
// every call and keep no reference, which lets a test go on using them after it has changed or
// reopened the scene.
struct Delivery : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.open("DeliveryScene");
        h.tick();  // the scene's start
    }
    DeliveryScene& ds() { return *h.obj("DeliveryController").get<DeliveryScene>(); }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    // Counts how often a clip was started since the harness began, so a sound that has ended still
    // counts; playing() asks the source about this moment only.
    int played(const std::string& clip) { return h.audio().play_count(clip); }
    bool playing(const std::string& sound) { return h.obj(sound).get<AudioSource>()->is_playing(); }
};

TEST_F(Delivery, StartsWithTheOpenCurtainItsPointerAndTheMotherInBed) {
    // The whole list is compared, so an extra ad call or a different order fails too.
    EXPECT_EQ(h.ads().calls(), (std::vector<RecordedCall>{{"ShowBanner", ""},
                                                          {"ShowInterstitial", "Delivery Scene"}}));
    EXPECT_TRUE(shown("Cutain"));
    EXPECT_TRUE(shown("Arrow"));
    EXPECT_TRUE(shown("Mom1"));
    EXPECT_FALSE(shown("Mom2"));
    EXPECT_FALSE(shown("Cutain2"));
    EXPECT_FALSE(shown("Clock"));
    EXPECT_FALSE(shown("Next"));
}

TEST_F(Delivery, TheCurtainTappedTwiceStartsOneBirth) {
    h.tap("Cutain");
    // This tap goes to a screen position rather than to a named object, so it lands on whatever
    // now lies there.
    h.tap(h.screen_of("Cutain2"));  // where the open curtain was
    EXPECT_FALSE(h.obj("Cutain2").get_in_children<Button>());
    EXPECT_FALSE(shown("Cutain"));
    EXPECT_FALSE(shown("Arrow"));
    EXPECT_TRUE(shown("Clock"));
    EXPECT_TRUE(playing("clocksound"));
    // Longer than the roughly 8 s from tap to open curtain. A second birth started by the second
    // tap would have raised these counts to 2.
    h.seconds(12.0f);
    EXPECT_EQ(played("sounds/clock_tick"), 1);
    EXPECT_EQ(played("sounds/baby_cry"), 1);
    EXPECT_EQ(played("voice/its_a_boy"), 1);
    EXPECT_EQ(played("sounds/baby_laugh"), 1);
    EXPECT_EQ(h.ads().count("ShowInterstitial"), 2);  // the start, and the baby's arrival
    // The open curtain is back, its button still off.
    EXPECT_TRUE(shown("Cutain"));
    EXPECT_FALSE(h.obj("CurtainTap").get<Button>()->interactable);
    h.tap("Cutain");
    // The ticking starts with the tap itself, so a third tap that worked would show in the count
    // well within this wait.
    h.seconds(8.0f);
    EXPECT_EQ(played("sounds/clock_tick"), 1);
}

// The waits bracket each moment by about 0.1 s: the checks fall at 2.9 and 3.1 s for the crying,
// 6.9 and 7.1 s for the baby, then about 7.9 and 8.2 s for the opened curtain. Changing one wait
// shifts every later check.
TEST_F(Delivery, FromTheTapTheBabyComesInSevenSecondsAndTheCurtainOpensInOneMore) {
    h.tap("Cutain");
    h.seconds(1.0f);
    EXPECT_EQ(h.obj("Cutain2").transform.local_position(), (Vec3{0, -341, 0}));
    h.seconds(1.9f);
    EXPECT_EQ(played("sounds/baby_cry"), 0);
    EXPECT_FALSE(shown("CryBubble"));
    h.seconds(0.2f);  // 3 s after the tap
    EXPECT_TRUE(playing("Crying"));
    EXPECT_TRUE(shown("CryBubble"));  // the crying is seen as well as heard
    h.seconds(3.8f);
    EXPECT_TRUE(shown("Mom1"));
    EXPECT_EQ(played("voice/its_a_boy"), 0);
    h.seconds(0.2f);  // 7 s after the tap
    EXPECT_FALSE(shown("Mom1"));
    EXPECT_TRUE(shown("Mom2"));
    EXPECT_EQ(h.obj("Mom2").get<Animator>()->current_state(), "Momwithbaby");
    EXPECT_EQ(played("voice/its_a_boy"), 1);
    EXPECT_FALSE(shown("Clock"));
    EXPECT_FALSE(playing("clocksound"));
    EXPECT_FALSE(playing("Crying"));
    // The bubble is checked only after one more tick, as it may outlast the sound by that much.
    h.tick();
    EXPECT_FALSE(shown("CryBubble"));
    EXPECT_TRUE(shown("Cutain2"));
    h.seconds(0.8f);
    EXPECT_FALSE(shown("Next"));
    h.seconds(0.3f);  // and the curtain's second of opening
    EXPECT_TRUE(shown("Next"));
    EXPECT_FALSE(shown("Cutain2"));
    EXPECT_TRUE(shown("Cutain"));
    EXPECT_EQ(played("sounds/baby_laugh"), 1);
    EXPECT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
}

TEST_F(Delivery, TheCryingIsSeenForItsWholeStageWithoutASoundDevice) {
    h.engine().services().audio_ptr = nullptr;  // no device: nothing is ever heard playing
    h.tap("Cutain");
    // With the sound source silent throughout, the bubble has to follow the stage's timing. The
    // checks fall 0.1 s into the crying, 0.1 s before its end and 0.1 s after it.
    h.seconds(DeliveryScene::kSilence + 0.1f);
    EXPECT_FALSE(playing("Crying"));
    EXPECT_TRUE(shown("CryBubble"));
    h.seconds(DeliveryScene::kCrying - 0.2f);
    EXPECT_TRUE(shown("CryBubble"));
    h.seconds(0.2f);
    EXPECT_FALSE(shown("CryBubble"));
    EXPECT_TRUE(shown("Mom2"));
    // The expectations above don't abort the test, so the device is put back even when one fails.
    h.engine().services().audio_ptr = &h.audio();
}

TEST_F(Delivery, TheBoardLeadsBackToTheHub) {
    h.tap("Cutain");
    // By 8.7 s the curtain has opened and the coin board is enabled; earlier the coins could not
    // be counted on to take taps.
    h.seconds(8.7f);
    for (int num = 1; num <= 5; ++num) h.tap("Coin" + std::to_string(num));
    EXPECT_EQ(h.store().get_int("TotalCoins"), 20);
    h.seconds(2.1f);
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(Delivery, NextStaysInReachAboveTheBoard) {
    h.tap("Cutain");
    h.seconds(8.7f);
    // Stops the test if the board is not up, since reaching Next would then prove nothing about
    // the two overlapping.
    ASSERT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    h.tap("Next");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(Delivery, NextAndHomeGoToTheHub) {
    // Called directly to bring up Next without waiting through the birth.
    ds().NextBtnAfter2star();
    EXPECT_TRUE(shown("Next"));
    h.tap("Next");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    h.open("DeliveryScene");
    h.tap("Home");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(Delivery, CelebrateLeadsOnTwoSecondsLater) {
    ds().Celebrate();
    // 1.9 s and then 2.1 s after the call, on either side of the two-second delay.
    h.seconds(1.9f);
    EXPECT_EQ(h.scene_name(), "DeliveryScene");
    h.seconds(0.2f);
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

}  // namespace
}  // namespace nestling
