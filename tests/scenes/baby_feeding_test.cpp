// Baby feeding played by gestures: the snacks and their bites, the smears and the tissue in
// float, the fed state and the ways out. The cereal and the milk are in feeding_panels_test.cpp.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/scene_table.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"
#include "progress/scenetools_extra.h"
#include "scenes/baby/feeding_drag.h"
#include "scenes/feeding_play.h"

namespace nestling {
namespace {

using BabyFeedingScene = testing::FeedingPlay;

// The cleaning bar after n wipes: 0.03 added n times in float (30 give 0.89999962).
float bar_after(int wipes) {
    float f = 0.0f;
    for (int i = 0; i < wipes; ++i) f += TissueColl::kBarStep;
    return f;
}

std::string baby_state(testing::Harness& h) {
    return h.obj("UnicornBaby").get<Animator>()->current_state();
}

TEST_F(BabyFeedingScene, TheFirstPassSpeaksHidesNextAndPointsAtTheGridAfterAMoment) {
    EXPECT_EQ(BabyFeeding::instance.get(), h.obj("FeedingController").get<BabyFeeding>());
    EXPECT_EQ(h.find("Next"), nullptr);
    EXPECT_NE(h.find("VoiceOver"), nullptr);
    EXPECT_EQ(h.ads().calls(),
              (std::vector<RecordedCall>{{"ShowBanner", ""}, {"ShowInterstitial", "BabyFeeding"}}));
    h.seconds(1.3f);
    EXPECT_EQ(h.find("handindi"), nullptr);
    h.seconds(0.15f);
    EXPECT_NE(h.find("handindi"), nullptr);
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "00");  // the counter runs in this pass too
}

struct Snack {
    int t;
    const char* button;
    const char* item;
    const char* folder;
    const char* log;
    int BabyFeeding::*bites;
};
const std::array<Snack, 5> kSnacks = {{
    {1, "CupcakeBtn", "Cupcake", "cupcake/", "DoneEating Cake", &BabyFeeding::cupcakeCounter},
    {2, "DonutBtn", "Donut", "dounut/", "DoneEating dounut", &BabyFeeding::DonutCounter},
    {3, "IceLollyBtn", "IceLolly", "Ice_lolly/", "DoneEating Ice_lolly",
     &BabyFeeding::IceLollyPopCounter},
    {4, "IceCreamBtn", "IceCream", "Icecream/", "DoneEating Icecream",
     &BabyFeeding::icecreamCounter},
    {5, "WatermelonBtn", "Watermelon", "watermelon/", "DoneEating watermelon",
     &BabyFeeding::watermelonCounter},
}};

TEST_F(BabyFeedingScene, EachSnackFliesToTheMouthAndIsEatenInThreeBites) {
    for (const Snack& s : kSnacks) {
        SCOPED_TRACE(s.item);
        h.open("BabyFeeding");
        h.tick();
        h.tap(s.button);
        EXPECT_TRUE(held_off(s.button));
        EXPECT_NE(h.find(std::string(s.button) + "Done"), nullptr);
        EXPECT_EQ(smear_image(0).sprite.path, "bag/00LC");
        EXPECT_EQ(smear_image(2).sprite.path, "bag/22LC");
        h.seconds(0.45f);
        EXPECT_EQ(h.find("Gird"), nullptr);  // slid away in 0.4 s
        EXPECT_EQ(h.find(std::string(s.item) + "Hint"), nullptr);
        h.seconds(0.2f);
        EXPECT_EQ(at(s.item), (Vec3{-1, -60, 0}));
        EXPECT_NE(h.find(std::string(s.item) + "Hint"), nullptr);

        for (int bite = 1; bite <= 2; ++bite) {
            h.tap(s.item);
            EXPECT_EQ(feeding().*s.bites, bite);
            EXPECT_EQ(picture(s.item), s.folder + std::to_string(bite));
            EXPECT_EQ(baby_state(h), "UnicornEating");
        }
        EXPECT_EQ(h.find("Next"), nullptr);
        h.tap(s.item);
        EXPECT_EQ(feeding().*s.bites, 3);
        EXPECT_EQ(h.find(s.item), nullptr);  // gone at the third bite
        EXPECT_TRUE(h.logged(s.log));
        EXPECT_EQ(baby_state(h), "UnicornHappy");
        EXPECT_NE(h.find("Next"), nullptr);
        h.seconds(0.2f);
        EXPECT_EQ(h.find("WipeHint"), nullptr);  // not half off the edge with the sliding box
        h.seconds(0.25f);
        EXPECT_EQ(at("Tissuebox"), (Vec3{80, -105, 0}));
        EXPECT_NE(h.find("WipeHint"), nullptr);
        h.tick();
        EXPECT_NE(h.obj("TissuePaper").get<FeedingDrag>(), nullptr);
        EXPECT_TRUE(tissue().Check2);
        EXPECT_NE(h.find("Barbg"), nullptr);
    }
}

// Wipes with the tissue go on and off one smear at a time: just outside it, away from the
// others, and well clear of the face.
struct FeedingOneSmearAtATime : BabyFeedingScene {
    void wipe_smear(int i, int times) {
        const Vec2 smear = h.screen_of("Dirt" + std::to_string(i + 1));
        const Vec2 outward{i == 0 ? -20.0f : (i == 2 ? 20.0f : 0.0f), i == 1 ? -15.0f : 0.0f};
        const Vec2 away = smear + Vec2{outward.x * 10.0f, -200.0f};
        h.press(h.screen_of("TissuePaper"));
        for (int k = 0; k < times; ++k) {
            h.move(smear + outward);
            h.move(away);
        }
        h.release();
    }
};

TEST_F(FeedingOneSmearAtATime, TenWipesTakeASmearJustBelowZeroAndAnEleventhChangesNothing) {
    eat(1);
    h.seconds(3.0f);  // every smear has faded in
    ASSERT_EQ(smear(0), 1.0f);
    wipe_smear(0, 10);
    EXPECT_LT(smear(0), 0.0f);
    EXPECT_GT(smear(0), -0.001f);  // 1 - 10 x 0.1 in float
    EXPECT_EQ(smear(1), 1.0f);
    EXPECT_EQ(fill("Bar"), bar_after(10));
    EXPECT_EQ(h.device().calls().size(), 10u);
    EXPECT_FALSE(tissue().Check);

    const float alpha = smear(0);
    wipe_smear(0, 1);
    EXPECT_EQ(smear(0), alpha);
    EXPECT_EQ(fill("Bar"), bar_after(10));
    EXPECT_EQ(h.device().calls().size(), 10u);
}

TEST_F(BabyFeedingScene, ThirtyWipesCleanTheFaceInTheirTickAndTheSceneStartsAgainFed) {
    eat(2);
    h.seconds(3.0f);
    wipe(9, false);  // each stroke wipes each smear once; the ninth ends on the right
    EXPECT_FALSE(tissue().Check);
    // The tenth stroke, back to the left: the cleaning ends in the tick whose triggers took
    // the last smear to alpha <= 0, in the update that follows them, and not before.
    const Vec2 from = right_of_face(), to = left_of_face();
    for (int i = 1; i <= 4; ++i) {
        h.move(from + (to - from) * (static_cast<float>(i) / 4.0f));
        const bool clean = smear(0) <= 0.0f && smear(1) <= 0.0f && smear(2) <= 0.0f;
        EXPECT_EQ(tissue().Check, clean) << "motion " << i;
    }
    EXPECT_TRUE(tissue().Check);
    EXPECT_FALSE(tissue().Check2);
    EXPECT_EQ(fill("Bar"), bar_after(30));
    EXPECT_NEAR(fill("Bar"), 0.9f, 1e-6f);
    EXPECT_TRUE(h.logged("TissuePaper collide"));
    h.tick();
    EXPECT_EQ(h.obj("TissuePaper").get<FeedingDrag>(), nullptr);  // no release comes
    EXPECT_TRUE(h.obj("BabyEyesOld").get<Image>()->enabled());
    EXPECT_FALSE(h.obj("BabyEyesclose").get<Image>()->enabled());
    EXPECT_FALSE(fed());
    h.release();

    h.seconds(0.4f);  // the tissue goes back into its box, and the scene starts again
    h.tick();
    EXPECT_TRUE(fed());
    EXPECT_NE(h.find("Next"), nullptr);
    EXPECT_EQ(h.find("VoiceOver"), nullptr);
    EXPECT_EQ(baby_state(h), "UnicornHappy");
    EXPECT_NE(h.find("DonutBtn"), nullptr);
    EXPECT_FALSE(held_off("DonutBtn"));  // every food is offered again
    h.seconds(2.0f);
    EXPECT_EQ(h.find("handindi"), nullptr);
}

TEST_F(FeedingOneSmearAtATime, ASmearStillFadingInIsPulledBackTowardsOpaqueUntilItsFadeEnds) {
    eat(1);
    h.seconds(0.5f);  // the tissue has come; the last bite's smearing shows smear 1 now
    h.seconds(0.1f);
    wipe_smear(0, 1);
    h.tick();
    EXPECT_EQ(smear(0), 1.0f);  // its fade from 1 to 1 wrote over the wipe
    h.seconds(1.0f);            // that fade is over
    wipe_smear(0, 1);
    h.tick();
    EXPECT_FLOAT_EQ(smear(0), 0.9f);
}

TEST_F(BabyFeedingScene, InTheFedStateTheFirstNextOpensTheBoardAndTheSecondGoesHome) {
    GameManager::Instance(h.engine()).feedcounter = true;
    h.open("BabyFeeding");
    h.tick();
    EXPECT_NE(h.find("Next"), nullptr);
    EXPECT_EQ(h.find("VoiceOver"), nullptr);
    h.ads().clear();
    h.tap("Next");
    EXPECT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    EXPECT_EQ(h.ads().calls(), (std::vector<RecordedCall>{{"ShowInterstitial", "BabyFeeding"}}));
    EXPECT_TRUE(fed());
    h.tap("Next");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    EXPECT_FALSE(fed());
}

TEST_F(BabyFeedingScene, HomeLeavesAndEndsTheFedState) {
    GameManager::Instance(h.engine()).feedcounter = true;
    h.open("BabyFeeding");
    h.tick();
    h.tap("Home");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    EXPECT_FALSE(fed());
}

TEST(BabyFeedingVisits, LeavingThroughTheBoardAndComingBackStartsWithTheFirstPass) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    GameManager::Instance(h.engine()).feedcounter = true;
    h.open("BabyFeeding");
    h.tick();
    h.tap("Next");
    h.seconds(0.6f);  // the coins drop in
    for (int k = 1; k <= 5; ++k) h.tap("Coin" + std::to_string(k));
    h.seconds(2.1f);  // the board leads on by itself, not through Next or Home
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    EXPECT_FALSE(GameManager::Instance(h.engine()).feedcounter);
    h.open("BabyFeeding");
    h.tick();
    EXPECT_EQ(h.find("Next"), nullptr);
    EXPECT_NE(h.find("VoiceOver"), nullptr);
}

}  // namespace
}  // namespace nestling
