// The folding played by taps: the four folds of a cloth and what each shows, taps while the
// cloth arrives, the pile's hop onto the stack, Next and the board after the third cloth, the
// end after the fourth and the ways out.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/scene_table.h"
#include "platform/render/widgets.h"
#include "progress/scenetools_extra.h"
#include "scenes/housework/folding_scene.h"
#include "support/harness.h"

namespace nestling {
namespace {

const std::array<std::string, FoldingScene::kClothes> kClothes = {"Shirt", "Dress", "Onesie",
                                                                  "Jumper"};

struct Folding : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.open("FoldingScene");
        h.tick();  // the scene's start
    }
    FoldingScene& fs() { return *h.obj("FoldingController").get<FoldingScene>(); }
    float alpha(const std::string& name) { return h.obj(name).get<Image>()->color.a; }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    bool board_on() { return h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled(); }
    Vec3 at(const std::string& name) { return h.obj(name).transform.local_position(); }
    void tap_cloth(const std::string& cloth) { h.tap(cloth + "Tap"); }
    // Folds the current cloth with four taps and lets its pile land on the stack.
    void fold(const std::string& cloth) {
        h.seconds(FoldingScene::kArriveSeconds);
        for (int tap = 0; tap < FoldingScene::kFolds; ++tap) tap_cloth(cloth);
        h.seconds(FoldingScene::kHopDelay + FoldingScene::kHopSeconds + 0.05f);
    }
};

TEST_F(Folding, StartsWithTheFirstClothComingAndTheBannerAfterASecondAndAHalf) {
    EXPECT_EQ(fs().DressCounter, 1);
    EXPECT_EQ(fs().Foldingcounter, 0);
    EXPECT_EQ(h.ads().calls(), (std::vector<RecordedCall>{{"ShowInterstitial", "Folding Scene"}}));
    h.seconds(1.5f);
    EXPECT_EQ(h.ads().count("ShowBanner"), 1);
    EXPECT_FALSE(shown("Next"));
    EXPECT_FALSE(board_on());
    for (const std::string& cloth : kClothes) EXPECT_EQ(alpha("Folded" + cloth), 0.0f) << cloth;
}

TEST_F(Folding, AClothArrivesInHalfASecondAndOnlyThenShowsTheHint) {
    const Vec3 waiting = at("Dress");
    h.seconds(FoldingScene::kArriveSeconds - 0.05f);
    EXPECT_FALSE(shown("Arrow"));
    EXPECT_NE(at("Shirt"), FoldingScene::kOnCounter);
    h.seconds(0.05f);
    EXPECT_EQ(at("Shirt"), FoldingScene::kOnCounter);
    EXPECT_TRUE(shown("Arrow"));
    EXPECT_EQ(at("Dress"), waiting);  // the others wait off the counter
}

TEST_F(Folding, FourTapsFoldTheSidesTuckThemAndMakeAPile) {
    h.seconds(FoldingScene::kArriveSeconds);
    struct After {
        float left, left_folded, right, right_folded, body, pile;
    };
    // What shows after each tap (alpha of each picture).
    const std::array<After, FoldingScene::kFolds> table = {{
        {0, 1, 1, 0, 1, 0},
        {0, 1, 0, 1, 1, 0},
        {0, 0, 0, 0, 1, 0},
        {0, 0, 0, 0, 0, 1},
    }};
    for (int tap = 0; tap < FoldingScene::kFolds; ++tap) {
        SCOPED_TRACE(tap + 1);
        tap_cloth("Shirt");
        EXPECT_EQ(fs().Foldingcounter, tap + 1);
        const After& want = table[static_cast<std::size_t>(tap)];
        EXPECT_EQ(alpha("ShirtLeft"), want.left);
        EXPECT_EQ(alpha("ShirtLeftFolded"), want.left_folded);
        EXPECT_EQ(alpha("ShirtRight"), want.right);
        EXPECT_EQ(alpha("ShirtRightFolded"), want.right_folded);
        EXPECT_EQ(alpha("Shirt"), want.body);
        EXPECT_EQ(alpha("ShirtPile"), want.pile);
    }
    EXPECT_FALSE(shown("Arrow"));
    EXPECT_FALSE(h.obj("ShirtTap").get<Button>()->interactable);
    // A fifth tap finds the button off: nothing more happens, not even a click.
    tap_cloth("Shirt");
    EXPECT_EQ(fs().Foldingcounter, FoldingScene::kFolds);
    EXPECT_EQ(h.audio().play_count("sounds/click1") + h.audio().play_count("sounds/click2") +
                  h.audio().play_count("sounds/click3") + h.audio().play_count("sounds/click4"),
              FoldingScene::kFolds);
}

TEST_F(Folding, ATapWhileTheClothIsStillArrivingCountsAsAFold) {
    h.seconds(0.2f);
    ASSERT_NE(at("Shirt"), FoldingScene::kOnCounter);
    tap_cloth("Shirt");
    EXPECT_EQ(fs().Foldingcounter, 1);
    EXPECT_EQ(alpha("ShirtLeftFolded"), 1.0f);
}

TEST_F(Folding, ThePileHopsOntoTheStackASecondLaterAndTheNextClothComesAtOnce) {
    h.seconds(FoldingScene::kArriveSeconds);
    for (int tap = 0; tap < FoldingScene::kFolds; ++tap) tap_cloth("Shirt");
    h.seconds(FoldingScene::kHopDelay - 0.05f);
    EXPECT_EQ(at("ShirtPile"), (Vec3{0, 0, 0}));
    EXPECT_EQ(fs().DressCounter, 1);
    h.seconds(FoldingScene::kHopSeconds + 0.05f);
    EXPECT_EQ(at("ShirtPile"), FoldingScene::kOnStack);
    EXPECT_EQ(alpha("ShirtPile"), 0.0f);
    EXPECT_EQ(alpha("FoldedShirt"), 1.0f);
    EXPECT_EQ(alpha("FoldedDress"), 0.0f);
    EXPECT_EQ(fs().DressCounter, 2);
    EXPECT_EQ(fs().Foldingcounter, 0);
    h.seconds(FoldingScene::kArriveSeconds);
    EXPECT_EQ(at("Dress"), FoldingScene::kOnCounter);
    // The taps now fold the second cloth.
    tap_cloth("Dress");
    EXPECT_EQ(alpha("DressLeftFolded"), 1.0f);
}

TEST_F(Folding, NextAndTheBoardComeOnceAfterTheThirdClothAndNextStays) {
    fold("Shirt");
    fold("Dress");
    EXPECT_FALSE(shown("Next"));
    EXPECT_FALSE(board_on());
    h.seconds(FoldingScene::kArriveSeconds);
    for (int tap = 0; tap < FoldingScene::kFolds; ++tap) tap_cloth("Onesie");
    EXPECT_TRUE(shown("Next"));  // at the fourth tap, before the pile hops
    EXPECT_TRUE(board_on());
    EXPECT_EQ(h.ads().count("ShowInterstitial"), 2);
    // The board covers the counter now; the last cloth is folded by its handler.
    h.seconds(FoldingScene::kHopDelay + FoldingScene::kHopSeconds + FoldingScene::kArriveSeconds);
    ASSERT_EQ(fs().DressCounter, 4);
    for (int tap = 0; tap < FoldingScene::kFolds; ++tap) fs().FoldingStart();
    h.seconds(FoldingScene::kHopDelay + FoldingScene::kHopSeconds + 0.05f);
    EXPECT_EQ(alpha("FoldedJumper"), 1.0f);
    EXPECT_TRUE(h.logged("Fold Done"));
    EXPECT_EQ(fs().DressCounter, FoldingScene::kClothes + 1);
    EXPECT_TRUE(shown("Next"));
    EXPECT_EQ(h.ads().count("ShowInterstitial"), 2);  // no second board
    // Taps after the end find no cloth.
    fs().FoldingStart();
    EXPECT_EQ(fs().Foldingcounter, FoldingScene::kFolds);
}

TEST_F(Folding, TheBoardsCoinsLeadBackToTheHub) {
    fold("Shirt");
    fold("Dress");
    fold("Onesie");
    h.seconds(0.6f);  // the coins drop in
    for (int num = 1; num <= 5; ++num) h.tap("Coin" + std::to_string(num));
    EXPECT_EQ(h.store().get_int("TotalCoins"), 20);
    h.seconds(2.1f);
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(Folding, NextAndHomeGoToTheHub) {
    fs().NextBtnAfter2star();
    h.tap("Next");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    h.open("FoldingScene");
    h.tap("Home");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

}  // namespace
}  // namespace nestling
