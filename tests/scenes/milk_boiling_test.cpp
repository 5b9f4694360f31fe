// The warm milk, played by gestures from the kitchen opened on it: the stove's knob, the pan and
// the carton on the stove, the boiling, the pouring into the glass and mom's drink.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/kitchen/cooking_drag.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/milk_boiling.h"
#include "scenes/kitchen_dish.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Each stage of this dish brings in the next thing to touch only after the one before has
// finished, so the helpers form a chain: to_glass runs to_boiling, which runs to_fire, and a test
// starts from the one that leaves the kitchen at its step. The waits inside them let slides and
// pours end, since an item has to be in place before it can be tapped or carried. Progress is read
// from firecount, from which named objects can be found, and from exact positions and scales. The
// final test leaves the kitchen aside and tries EatingColl alone on a small built scene.
struct WarmMilk : testing::KitchenDish {
    void SetUp() override { open_on(CookingScene::kWarmMilk); }

    // Looked up by name on every call, so use it only while the dish runs: once mom has drunk,
    // MilkBoiling can no longer be found.
    MilkBoiling& milk() { return *h.obj("MilkBoiling").get<MilkBoiling>(); }
    float scale_y(const std::string& name) { return h.obj(name).transform.local_scale().y; }
    bool fire_sound() { return h.obj("FireOn").get<AudioSource>()->is_playing(); }

    // The pan comes only in answer to the lit fire, so the tap must follow the first wait; a tap
    // during the slide is ignored and the pan would not arrive.
    void to_fire() {
        h.seconds(0.7f);  // the stove slides in
        h.tap("btnoff");
        h.seconds(0.7f);  // the pan comes
    }
    void to_boiling() {
        to_fire();
        carry("pan", "StoveColl");
        h.seconds(0.7f);  // the carton comes
        carry("milk", "StoveColl");
        h.seconds(2.7f);  // poured, and the carton turns away
    }
    // The 3 seconds let the boiling end. Before that the knob ignores the tap, the fire stays on
    // and no glass comes.
    void to_glass() {
        to_boiling();
        h.seconds(3.0f);
        h.tap("btnoff");
        h.seconds(1.8f);  // the glass slides in
    }
};

TEST_F(WarmMilk, TheKnobLightsTheFireOnlyOnceTheStoveIsInAndBringsThePan) {
    EXPECT_FALSE(shown("Grid"));
    h.tap("btnoff");  // still sliding in
    EXPECT_EQ(milk().firecount, 0);
    h.seconds(0.7f);
    EXPECT_EQ(at("Stove"), MilkBoiling::kStoveHere);
    EXPECT_TRUE(shown("Arrow1"));
    h.tap("btnoff");
    EXPECT_EQ(milk().firecount, 1);
    EXPECT_TRUE(shown("Fire"));
    EXPECT_TRUE(shown("btnon"));
    EXPECT_FALSE(shown("Arrow1"));
    EXPECT_TRUE(fire_sound());
    EXPECT_EQ(h.audio().play_count("sounds/kitchen_knob"), 1);
    h.seconds(0.7f);
    EXPECT_EQ(at("pan"), MilkBoiling::kPanBeside);
    EXPECT_TRUE(shown("PanHint"));
}

TEST_F(WarmMilk, APanOrCartonLetGoAwayFromTheStoveGoesBackAndTheStepWaits) {
    to_fire();
    // One unit up is short of the stove, so the release has to send the pan back to exactly where
    // it stood, with its hint still showing.
    h.carry_world(world("pan"), {{world("pan").x, world("pan").y + 1.0f}}, 10);
    h.tick();
    EXPECT_EQ(at("pan"), MilkBoiling::kPanBeside);
    EXPECT_TRUE(shown("PanHint"));
    carry("pan", "StoveColl");
    EXPECT_EQ(at("pan"), MilkBoiling::kPanOnStove);
    EXPECT_EQ(order("pan"), Stovecoll::kPanOrder);
    EXPECT_FALSE(shown("PanHint"));
    EXPECT_EQ(h.obj("pan").get<CookingDrag>(), nullptr);
    h.seconds(0.7f);
    h.carry_world(world("milk"), {{world("milk").x + 1.0f, world("milk").y}}, 10);
    h.tick();
    EXPECT_EQ(at("milk"), MilkBoiling::kMilkBeside);
    EXPECT_EQ(scale_y("PanMilk"), 0.0f);
}

TEST_F(WarmMilk, TheMilkInThePanReachesItsMeasure2Point2SecondsAfterTheCartonLands) {
    to_fire();
    carry("pan", "StoveColl");
    h.seconds(0.7f);
    // Lets go on the step that turns the carton's collider off, so the times below run from the
    // landing and not from the end of a full carry.
    carry_until_taken("milk", "StoveColl");
    EXPECT_EQ(at("milk"), MilkBoiling::kMilkPouring);
    EXPECT_EQ(order("milk"), Stovecoll::kCartonOrder);
    // With the release's tick of 1/60 s this checks at 2.1 s after the landing, while milk still
    // pours; the 0.12 s that follow reach 2.22 s, just past the 2.2 s measure.
    h.seconds(2.1f - 1.0f / 60.0f);  // the release took a tick
    EXPECT_LT(scale_y("PanMilk"), MilkBoiling::kMilkInPan);
    EXPECT_TRUE(h.obj("MilkStream").get<ParticleSystem>()->is_playing());
    h.seconds(0.12f);
    EXPECT_EQ(scale_y("PanMilk"), MilkBoiling::kMilkInPan);
    EXPECT_FALSE(h.obj("MilkStream").get<ParticleSystem>()->is_playing());
    EXPECT_FALSE(h.obj("StoveColl").get<BoxCollider2D>()->enabled());
}

TEST_F(WarmMilk, WhileTheMilkBoilsTheKnobDoesNothingThenItsPointerReturnsAndItPutsTheFireOut) {
    to_boiling();
    EXPECT_TRUE(h.obj("Steam").get<ParticleSystem>()->is_playing());
    EXPECT_FALSE(shown("Arrow1"));
    // The fire is already lit, so firecount staying at 1 shows the tap was dropped, not saved up
    // for when the boiling ends.
    h.tap("btnoff");
    EXPECT_EQ(milk().firecount, 1);
    EXPECT_TRUE(shown("Fire"));
    h.seconds(3.0f);
    EXPECT_TRUE(shown("Arrow1"));
    h.tap("btnoff");
    EXPECT_EQ(milk().firecount, 2);
    EXPECT_FALSE(shown("Fire"));
    EXPECT_FALSE(shown("btnon"));
    EXPECT_FALSE(shown("Arrow1"));
    EXPECT_FALSE(fire_sound());
    EXPECT_FALSE(h.obj("Steam").get<ParticleSystem>()->is_playing());
    h.seconds(1.8f);
    EXPECT_EQ(at("glass-front"), MilkBoiling::kGlassHere);
    EXPECT_TRUE(shown("PanPourHint"));
    h.tap("btnoff");  // nothing more to do
    EXPECT_EQ(milk().firecount, 2);
    // Four taps were made in all, counting the one in to_fire, but only the two that changed the
    // fire made a sound.
    EXPECT_EQ(h.audio().play_count("sounds/kitchen_knob"), 2);
}

TEST_F(WarmMilk, ThePanPouredIntoTheGlassFillsItThenMomDrinksItAndTheGridComesBack) {
    to_glass();
    carry_until_taken("pan", "glass-front");
    EXPECT_EQ(at("pan"), MilkBoiling::kPanPouring);
    EXPECT_EQ(order("pan"), GlassColl::kPanOrder);
    // Stops at 1.55 s, just before the filling starts at 1.6 s; the next wait ends at 2.61 s, just
    // after the second it takes to fill.
    h.seconds(0.6f + 1.0f - 0.05f);  // the pan tips; a second later the glass fills
    EXPECT_EQ(scale_y("GlassMilk"), 0.0f);
    h.seconds(0.05f + 1.01f);
    EXPECT_EQ(scale_y("GlassMilk"), MilkBoiling::kGlassFull.y);
    EXPECT_EQ(h.obj("PanMilk").transform.local_scale().x, 0.0f);
    h.seconds(1.9f);  // the pan leaves, the straw drops in
    EXPECT_EQ(at("Straw"), MilkBoiling::kStrawIn);
    EXPECT_EQ(h.obj("glass-front").get<BoxCollider2D>()->size, MilkBoiling::kGlassBox);
    EXPECT_TRUE(shown("GlassHint"));

    // Kept from before the drink, because the glass can no longer be found by name when the level
    // is read at the end.
    Object& level = h.obj("GlassMilk");
    carry("glass-front", "EatingColl");
    EXPECT_EQ(h.obj("glass-front").parent(), &h.obj("EatingColl"));
    EXPECT_EQ(h.obj("Mom").get<Animator>()->current_state(), "MomDrinkMilk");
    EXPECT_FALSE(shown("Next"));
    h.seconds(2.05f);
    EXPECT_EQ(level.transform.local_scale().y, 0.0f);
    EXPECT_EQ(h.obj("Mom").get<Animator>()->current_state(), "MomyMenuIdle");
    EXPECT_TRUE(shown("Next"));
    EXPECT_TRUE(shown("Grid"));
    EXPECT_FALSE(shown("glass-front"));  // the empty glass is out of her hand as the grid opens
    EXPECT_FALSE(shown("MilkBoiling"));
    // open_on set this to the fruit plate, so the value shows that finishing the dish recorded it.
    EXPECT_EQ(gm().CookingNo, CookingScene::kWarmMilk);
}

// The pan's hint while it is held: the milk pan's, unless the soup is on.
TEST_F(WarmMilk, HoldingThePanHidesTheMilkPansHintOnlyOutsideTheSoup) {
    to_fire();
    for (const bool soup : {false, true}) {
        SCOPED_TRACE(soup);
        // Set before the press, as the hint is decided when the pan is taken. The second pass also
        // needs the hint back from the first release, which the last check ensures.
        gm().SoupMakingIs = soup;
        h.press(h.screen_of("pan"));
        EXPECT_EQ(shown("PanHint"), soup);
        h.release();
        h.tick();
        EXPECT_TRUE(shown("PanHint"));
    }
}

// Mom's mouth takes a glass, once, and nothing of another tag.
TEST(EatingCollDrink, TakesTheGlassAloneAndOnlyOnce) {
    for (const char* tag : {"glass", "Bn"}) {
        SCOPED_TRACE(tag);
        // Compared as a std::string, since == on two char pointers would compare addresses and not
        // the text.
        const bool drunk = std::string(tag) == "glass";
        testing::Harness h;
        h.add_scene("Table", [tag](Scene& s) {
            Object& mouth = s.create("EatingColl");
            mouth.add<BoxCollider2D>(Vec2{1, 1}).is_trigger = true;
            mouth.add<EatingColl>();
            Object& glass = s.create("glass-front");
            glass.tag = tag;
            // Unit boxes centred at x = 0 and x = 3 leave a gap of 2, so nothing touches the mouth
            // until the glass is moved onto it.
            glass.transform.set_local_position({3, 0, 0});
            glass.add<BoxCollider2D>(Vec2{1, 1});
            glass.add<SpriteRenderer>();
            for (const char* part : {"Straw", "GlassMilk", "GlassShine", "GlassBack", "GlassHint"})
                glass.create_child(part).add<SpriteRenderer>();
        });
        h.open("Table");
        h.tick();
        Object& glass = h.obj("glass-front");
        glass.transform.set_local_position({0, 0, 0});
        h.tick(2);
        EXPECT_EQ(glass.parent() == &h.obj("EatingColl"), drunk);
        // The collider going off is what makes the glass count once: it cannot touch the mouth
        // again. The "Bn" pass keeps its collider, parent, order 0 and hint.
        EXPECT_EQ(glass.get<BoxCollider2D>()->enabled(), !drunk);
        EXPECT_EQ(glass.get<SpriteRenderer>()->sorting_order, drunk ? EatingColl::kGlassOrder : 0);
        EXPECT_EQ(h.find("GlassHint") == nullptr, drunk);
    }
}

}  // namespace
}  // namespace nestling
