// The sandwich, played by gestures from the kitchen opened on it: the plates, the six fillings
// laid on the bread, the sauce bottle's sweep, the top slice and mom's four bites.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/sandwich_making.h"
#include "scenes/kitchen_dish.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

constexpr const char* kFillings[] = {"Lettuce", "Tomato", "Cheese", "Cucumber", "Egg", "Bacon"};

struct Sandwich : testing::KitchenDish {
    void SetUp() override { open_on(CookingScene::kSandwich); }

    SandwichMaking& stage() { return *h.obj("Sandwich").get<SandwichMaking>(); }
    float alpha(const std::string& name) { return h.obj(name).get<SpriteRenderer>()->color.a; }
    std::string mom_state() { return h.obj("Mom").get<Animator>()->current_state(); }

    void fill(int fillings) {
        for (int k = 0; k < fillings; ++k) {
            const std::string f = kFillings[k];
            h.carry_world(world(f), {world(f + "a")}, 20);
            h.tick(2);
        }
    }
    void to_sauce() {
        h.seconds(3.1f);  // five plates pop in
        fill(6);
        h.seconds(1.0f + 4 * 0.6f + 0.6f + 0.7f);  // side plates out, the bottle in and down
    }
    void to_sandwich() {
        to_sauce();
        carry_until_taken("sauce", "plate1");
        h.seconds(0.4f + 5 * 0.8f + 0.4f + 0.7f);
    }
    // A tap on the whole sandwich, where its parts lie.
    void bite() {
        h.tap(h.screen_of("WholeSandwich"));
        h.tick();
    }
};

TEST_F(Sandwich, FivePlatesPopInOneAfterTheOtherThenTheFirstFillingIsOffered) {
    EXPECT_FALSE(shown("Grid"));
    h.seconds(0.5f);
    EXPECT_LT(h.obj("SandwichPlate").transform.local_scale().x, SandwichMaking::kPlateScale);
    EXPECT_EQ(h.obj("SidePlate1").transform.local_scale().x, 0.0f);
    h.seconds(0.12f);
    EXPECT_EQ(h.obj("SandwichPlate").transform.local_scale().x, SandwichMaking::kPlateScale);
    EXPECT_FALSE(shown("VegAnim1"));
    h.seconds(4 * 0.6f);
    EXPECT_EQ(h.obj("SidePlate4").transform.local_scale().x, SandwichMaking::kPlateScale);
    EXPECT_EQ(stage().Itemno, 1);
    EXPECT_TRUE(shown("VegAnim1"));
    EXPECT_NE(h.obj("Lettuce").get<VegDrag>(), nullptr);
    EXPECT_EQ(h.obj("Tomato").get<VegDrag>(), nullptr);
    int clicks = 0;
    for (int k = 1; k <= 4; ++k) clicks += h.audio().play_count("sounds/click" + std::to_string(k));
    EXPECT_EQ(clicks, 5);
}

TEST_F(Sandwich, AHeldFillingShowsItsPlaceAsAGhostAndLiesThereTheMomentItComesNear) {
    h.seconds(3.1f);
    const Vec2 home = world("Lettuce");
    const Vec2 place = world("Lettucea");
    // Held just beyond the window: its place is a ghost; let go, it goes home and the place
    // vanishes.
    h.carry_world(home, {{place.x + 1.45f, place.y}}, 20, false);
    EXPECT_EQ(alpha("Lettucea"), 0.5f);
    EXPECT_FALSE(shown("VegAnim1"));
    h.release();
    h.tick();
    EXPECT_EQ(alpha("Lettucea"), 0.0f);
    EXPECT_EQ(world("Lettuce"), home);
    EXPECT_TRUE(shown("VegAnim1"));
    // Passing within it while held: laid at once, before any release.
    h.carry_world(home, {place, {place.x + 3.0f, place.y}}, 20, false);
    EXPECT_EQ(h.find("Lettuce"), nullptr);
    EXPECT_EQ(alpha("Lettucea"), 1.0f);
    EXPECT_EQ(gm().VegCount, 1);
    h.release();
    h.tick();
    EXPECT_TRUE(shown("VegAnim2"));
    EXPECT_FALSE(shown("VegAnim1"));
}

TEST_F(Sandwich, TheSixFillingsStackUpOnTheBreadAndTheSidePlatesGoForTheSauce) {
    h.seconds(3.1f);
    fill(6);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(order(std::string(kFillings[k]) + "a"), SandwichMaking::kFirstLayerOrder + k);
    EXPECT_EQ(gm().VegCount, 6);
    EXPECT_TRUE(h.logged("Scene complete"));
    h.seconds(1.0f + 4 * 0.6f + 0.05f);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(h.obj("SidePlate" + std::to_string(k)).transform.local_scale().x, 0.0f);
    EXPECT_EQ(h.obj("SandwichPlate").transform.local_scale().x, SandwichMaking::kPlateScale);
    h.seconds(0.6f + 0.65f);
    EXPECT_EQ(at("sauce"), SandwichMaking::kBottleReady);
    EXPECT_TRUE(shown("SauceHint"));
    EXPECT_NE(h.obj("sauce").get<BoxCollider3D>(), nullptr);
}

TEST_F(Sandwich, TheBottleSweepsFiveTimesEndingAtItsFarPointThenTheTopSliceComes) {
    to_sauce();
    carry_until_taken("sauce", "plate1");
    EXPECT_EQ(h.obj("sauce").get<BoxCollider3D>(), nullptr);
    EXPECT_FALSE(shown("SauceHint"));
    EXPECT_EQ(at("sauce"), sancoll::kSqueezeFrom);
    // Tipped in 0.4 s, then five runs of 0.8 s between the drop point and the far point.
    const Vec3 ends[] = {sancoll::kSqueezeTo, sancoll::kSqueezeFrom, sancoll::kSqueezeTo,
                         sancoll::kSqueezeFrom, sancoll::kSqueezeTo};
    const float two_ticks =
        2.1f * (sancoll::kSqueezeTo.x - sancoll::kSqueezeFrom.x) / (60.0f * sancoll::kSweepSeconds);
    h.seconds(0.4f);
    for (const Vec3 end : ends) {
        h.seconds(0.8f);
        EXPECT_NEAR(at("sauce").x, end.x, two_ticks);
    }
    h.tick(2);
    EXPECT_EQ(at("sauce"), sancoll::kSqueezeTo);  // the fifth run ends at the far point
    EXPECT_EQ(alpha("SauceLayer"), 1.0f);
    h.seconds(0.4f + 0.8f + 0.65f);
    EXPECT_EQ(at("sauce"), sancoll::kGone);
    EXPECT_FALSE(shown("OldSAndwich"));
    EXPECT_FALSE(shown("UpperBread"));
    EXPECT_TRUE(shown("WholeSandwich"));
    EXPECT_TRUE(shown("Arrow6"));
}

TEST_F(Sandwich, MomEatsItInFourBitesLastThePartNearHerAndAFifthTapDoesNothing) {
    to_sandwich();
    for (const int part : {1, 2, 3}) {
        bite();
        EXPECT_FALSE(shown("SandwichBite" + std::to_string(part)));
        EXPECT_TRUE(shown("SandwichBite0"));
        EXPECT_EQ(mom_state(), "MomEating");
        h.seconds(2.05f);
        EXPECT_EQ(mom_state(), "MomyMenuIdle");
    }
    EXPECT_FALSE(shown("Next"));
    const int eating = h.audio().play_count("sounds/kitchen_eat");
    bite();
    EXPECT_FALSE(shown("SandwichBite0"));
    EXPECT_FALSE(shown("Arrow6"));
    EXPECT_EQ(h.audio().play_count("sounds/kitchen_eat"), eating);  // no sound on the last
    EXPECT_FALSE(h.obj("WholeSandwich").get<Button>()->enabled());
    EXPECT_TRUE(shown("Next"));
    EXPECT_TRUE(shown("Grid"));
    EXPECT_TRUE(shown("Sandwich"));  // the panel stays under the grid
    EXPECT_EQ(gm().CookingNo, CookingScene::kSandwich);
    bite();
    EXPECT_EQ(stage().count, SandwichMaking::kBites + 1);
}

}  // namespace
}  // namespace nestling
