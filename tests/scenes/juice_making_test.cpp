// The kitchen's juice, played by gestures from its stage (the kitchen opened on dish 6, as after
// a first dish): the oranges cut point by point, the juicer loaded and run, the jug poured and
// the glass given to mom.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "platform/fx/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/baby/bath_drag.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/juice_making.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

constexpr int kPoints = 7;

std::string point(int orange, int k) {
    return "Orange" + std::to_string(orange) + "Point" + std::to_string(k);
}

struct Juice : ::testing::Test {
    std::vector<std::string> steps;  // outlives the engine, which reports into it
    testing::Harness h;
    Vec2 edge_from_knife{};

    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.engine().on_step_finished([this](const std::string& s) { steps.push_back(s); });
        GameManager::Instance(h.engine()).LastFeed = CookingScene::kJuice;
        h.open("CookingScene");
        h.seconds(1.2f);  // the plate comes, the knife grows
    }

    GameManager& gm() { return GameManager::Instance(h.engine()); }
    JuiceMaking& juice() { return *JuiceMaking::instance.get(); }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    Vec2 world(const std::string& name) { return h.obj(name).transform.position().xy(); }
    float alpha(const std::string& name) { return h.obj(name).get<SpriteRenderer>()->color.a; }
    bool live(const std::string& name) { return h.obj(name).get<Collider>()->enabled(); }
    int vibrations() { return h.device().count("vibrate"); }

    // Takes the knife by its middle (it stays on the finger as held).
    void hold_knife() {
        h.press(h.screen_of("knifeJ"));
        edge_from_knife = world("juicecol") - world("knifeJ");
    }
    // Brings the knife's edge onto `name` (the finger held the knife by its middle).
    void edge_to(const std::string& name) {
        h.move(h.screen_of_world(world(name) - edge_from_knife));
        h.tick(2);
    }
    void cut(int orange) {
        hold_knife();
        for (int k = 1; k <= kPoints; ++k) edge_to(point(orange, k));
        h.release();
        h.tick();
    }
    void cut_both() {
        cut(1);
        cut(2);
        h.seconds(2.8f);  // the knife goes after 1 s, the plate aside, the juicer comes
    }
    void put_in(const std::string& piece) {
        h.carry_world(world(piece), {world("machinecol")}, 20);
        h.tick(2);
    }
    void load() {
        cut_both();
        for (const char* piece : {"right", "left", "left2"}) put_in(piece);
    }
    bool reported(const std::string& step) {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
};

TEST_F(Juice, EachOrangeIsCutAtItsSeventhPointTheNextPointAloneTakingTheKnife) {
    EXPECT_TRUE(shown("ArrowKnife"));
    hold_knife();
    for (int k = 1; k <= kPoints; ++k) {
        SCOPED_TRACE(k);
        if (k < kPoints) {
            edge_to(point(1, k + 1));  // a point not on yet does nothing
            EXPECT_EQ(gm().JuiceCount, k - 1);
        }
        edge_to(point(1, k));
        if (k < kPoints) {
            EXPECT_EQ(gm().JuiceCount, k);
            EXPECT_EQ(alpha(point(1, k)), 1.0f);  // its mark shows
            for (int j = 1; j <= kPoints; ++j) EXPECT_EQ(live(point(1, j)), j == k + 1) << j;
        }
    }
    // The seventh cut it: the halves come apart, the second orange is next.
    EXPECT_EQ(gm().JuiceCut, 2);
    EXPECT_EQ(gm().JuiceCount, 0);
    EXPECT_TRUE(juice().Indi2);
    EXPECT_FALSE(shown("Orange1Path"));
    EXPECT_EQ(alpha("Orange1Whole"), 0.0f);
    EXPECT_FALSE(shown("ArrowKnife"));
    h.release();
    h.seconds(0.5f);
    EXPECT_NEAR(h.obj("right").transform.local_position().x, 0.46f, 1e-4f);
    EXPECT_TRUE(shown("ArrowKnife"));

    cut(2);
    EXPECT_EQ(alpha("left2"), 1.0f);
    EXPECT_EQ(alpha("Orange2Whole"), 0.0f);
    EXPECT_TRUE(reported("orange 2 cut"));
    EXPECT_FALSE(h.obj("knifeJ").get<Collider>());  // the knife is done with
}

TEST_F(Juice, TheSecondOrangesFirstPointPassedOnTheWayCountsForNeitherOrangeThen) {
    hold_knife();
    edge_to(point(2, 1));  // on from the start, waiting for the second orange
    EXPECT_EQ(gm().JuiceCount, 0);
    EXPECT_EQ(alpha(point(2, 1)), 0.0f);
    for (int k = 1; k <= kPoints; ++k) edge_to(point(1, k));
    h.release();
    h.tick();
    EXPECT_EQ(gm().JuiceCut, 2);
    cut(2);
    EXPECT_TRUE(reported("orange 2 cut"));
}

TEST_F(Juice, WhileHeldTheKnifeShowsTheCutPathOfTheOrangeBeingCut) {
    hold_knife();
    EXPECT_TRUE(shown("Orange1CutHint"));
    EXPECT_FALSE(shown("Orange2CutHint"));
    EXPECT_FALSE(shown("ArrowKnife"));
    h.release();
    h.tick();
    EXPECT_FALSE(shown("Orange1CutHint"));
    EXPECT_TRUE(shown("ArrowKnife"));
    cut(1);
    hold_knife();
    EXPECT_TRUE(shown("Orange2CutHint"));
}

TEST_F(Juice, TheButtonDoesNothingUntilTheThirdPieceIsInAndTheLidHasClosed) {
    cut_both();
    EXPECT_TRUE(shown("ArrowToJug"));
    put_in("right");
    put_in("left");
    EXPECT_TRUE(shown("ArrowToJug"));
    EXPECT_EQ(alpha("InRight"), 1.0f);  // each piece shows inside
    EXPECT_EQ(alpha("InLeft"), 1.0f);
    EXPECT_EQ(alpha("InLeft2"), 0.0f);
    h.tap("JuicBtn");
    put_in("left2");
    EXPECT_FALSE(shown("ArrowToJug"));
    h.tap("JuicBtn");  // the lid is still closing
    EXPECT_FALSE(reported("juicing"));
    h.seconds(0.5f);
    EXPECT_EQ(alpha("JuiceArrow"), 1.0f);
    h.tap("JuicBtn");
    EXPECT_TRUE(reported("juicing"));
    EXPECT_EQ(alpha("JuiceArrow"), 0.0f);
    h.tap("JuicBtn");  // running: a second tap does nothing
    EXPECT_EQ(h.audio().play_count("sounds/kitchen_juicer"), 1);
}

TEST_F(Juice, APieceOfAnotherNameStillCountsButShowsNothingInside) {
    cut_both();
    h.obj("left").name = "peel";
    put_in("right");
    put_in("peel");
    put_in("left2");
    EXPECT_EQ(alpha("InLeft"), 0.0f);
    h.seconds(0.6f);
    EXPECT_TRUE(reported("juicer loaded"));
}

TEST_F(Juice, TheDeviceBuzzesEveryTenthOfASecondUntilTheJuiceIsReadyTwoAndAHalfSecondsOn) {
    load();
    h.seconds(0.6f);
    h.tap("JuicBtn");  // the press reaches the game on the release's tick
    std::vector<int> buzzed_at;
    int before = vibrations();
    for (int t = 1; t <= 200; ++t) {
        h.tick();
        if (vibrations() != before) buzzed_at.push_back(t);
        before = vibrations();
        if (t == 149) {
            EXPECT_EQ(alpha("JugJuice"), 0.0f);
        }
        if (t == 150) {
            EXPECT_EQ(alpha("JugJuice"), 1.0f);  // the juice is ready
        }
    }
    // From 0.1 s to 2.5 s, the last in the tick the juice is ready, before it stops them.
    ASSERT_EQ(buzzed_at.size(), 25u);
    for (std::size_t i = 0; i < buzzed_at.size(); ++i)
        EXPECT_EQ(buzzed_at[i], 6 * static_cast<int>(i + 1));
    EXPECT_EQ(alpha("InRight"), 0.0f);  // the fruit faded as it ran
}

TEST_F(Juice, TheJugPoursIntoTheGlassAndMomDrinksItWhichFinishesTheDish) {
    load();
    h.seconds(0.6f);
    h.tap("JuicBtn");
    h.seconds(3.2f);  // the juice ready, the glass in
    ASSERT_TRUE(reported("juice ready"));
    h.carry_world(world("jug"), {world("Glass")}, 20);
    EXPECT_FALSE(shown("ArrowfromJug"));
    h.seconds(6.0f);  // tip, pour 1 s + 2 s, back, the juicer out
    Object& juice = h.obj("GlassJuice");
    const Vec3 full = juice.transform.local_scale();
    EXPECT_NEAR(full.y, 1.0f, 1e-5f);
    EXPECT_TRUE(reported("glass full"));
    EXPECT_TRUE(h.obj("Glass").get<BathDrag>());
    EXPECT_TRUE(shown("GlassToDrink"));

    h.carry_world(world("Glass"), {world("EatingColl")}, 20, false);
    EXPECT_FALSE(shown("GlassToDrink"));
    EXPECT_EQ(h.obj("Mom").get<Animator>()->current_state(), "MomDrinkMilk");
    EXPECT_FALSE(h.obj("Glass").get<Collider>()->enabled());  // taken once
    h.release();
    h.seconds(2.1f);
    EXPECT_NEAR(juice.transform.local_scale().y, 0.0f, 1e-5f);
    EXPECT_FALSE(shown("Glass"));  // the empty glass out of her hand
    EXPECT_EQ(gm().CookingNo, CookingScene::kJuice);
    EXPECT_FALSE(shown("JuiceMaking"));
    EXPECT_TRUE(shown("Grid"));
    EXPECT_TRUE(shown("Next"));
}

TEST_F(Juice, TheKitchensDragAndMouthSkipWhatBelongsToAJuiceThatIsNotRunning) {
    JuiceMaking::instance.get()->destroy();
    h.tick();
    hold_knife();
    h.release();
    h.tick();
    EXPECT_TRUE(shown("ArrowKnife"));  // untouched: no juice to show its hints
}

}  // namespace
}  // namespace nestling
