// The hair spa played by gestures: the shampoo's lagging bar, the rinse in three hits a spot,
// the dryer's left and right, and the way back to the hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/mom/mom_hair_spa_content.h"
#include "platform/audio/audio_source.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "progress/scenetools_extra.h"
#include "scenes/mom/mom_hair_spa.h"
#include "state/build_list.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct MomHairSpaScene : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        for (std::string_view name : kBuildList)
            h.engine().scenes().add_to_build(
                std::string(name), name == "MomHairSpa" ? mom_hair_spa_content : [](Scene&) {});
        GameManager::Instance(h.engine()).showercounter = 12;  // left over from the spa
        h.open("MomHairSpa");
        h.tick(2);
    }

    MomHairSpa& spa() { return *h.obj("MomHairSpaController").get<MomHairSpa>(); }
    GameManager& gm() { return GameManager::Instance(h.engine()); }
    float alpha(const Object& o) { return o.get<SpriteRenderer>()->color.a; }
    float bar() { return spa().Bar->fill_amount(); }
    bool armed(const std::string& tool) { return h.obj(tool).get<MomHairDrag>() != nullptr; }
    Object& spot(int k) { return *spa().Bubbles[static_cast<std::size_t>(k - 1)]; }
    std::string state() { return h.obj("Mom").get<Animator>()->current_state(); }

    Vec2 box_centre(const Object& o) {
        if (auto* b = o.get<BoxCollider2D>()) return o.transform.transform_point(b->offset);
        return o.transform.position().xy();
    }
    Vec2 box_centre(const std::string& name) { return box_centre(h.obj(name)); }
    // Takes `tool` by the centre of its box; then moves the finger so that the centre of the
    // box of `part` (the tool itself, or its child that does the work) comes to `to`.
    void press_at(const std::string& tool) {
        pointer_ = box_centre(tool);
        h.press(h.screen_of_world(pointer_));
    }
    void move_part(const std::string& part, Vec2 to) {
        if (!h.find(part)) return;  // its step is over: nothing to move it by
        pointer_ = pointer_ + (to - box_centre(part));
        h.move(h.screen_of_world(pointer_));
    }
    Vec2 beside(Vec2 p) { return {p.x + 4.0f, p.y}; }  // clear of her hair

    void shampoo_all() {
        press_at("Shampo");
        for (const Ref<Object>& s : spa().Bubbles) move_part("Shampo", box_centre(*s));
        h.release();
        h.seconds(0.6f);  // the bottle goes back, the shower is armed
    }
    // With the shower held: dabs of the spray on each spot, lifting it clear between dabs,
    // until `rinsed` are gone.
    void rinse(int rinsed) {
        for (const Ref<Object>& s : spa().Bubbles) {
            for (int dabs = 0;
                 dabs < 6 && s->get<Collider>()->enabled() && gm().showercounter < rinsed; ++dabs) {
                move_part("ShowerColl", box_centre(*s));
                move_part("ShowerColl", beside(box_centre(*s)));
            }
        }
    }
    // The dryer into one side of her hair and out again.
    void blow(const std::string& side) {
        move_part("Dryer", box_centre(side));
        move_part("Dryer", {box_centre(side).x, box_centre(side).y + 4.0f});
    }

    Vec2 pointer_{};
};

TEST_F(MomHairSpaScene, StartsWithTheShampooReadyAndTheOtherToolsWaiting) {
    EXPECT_EQ(MomHairSpa::instance.get(), &spa());
    EXPECT_EQ(gm().showercounter, 0);
    EXPECT_EQ(h.ads().calls(),
              (std::vector<RecordedCall>{{"HideBanner", ""}, {"ShowInterstitial", "Mom HairSpa"}}));
    EXPECT_TRUE(armed("Shampo"));
    EXPECT_NE(h.find("ShampoHint"), nullptr);
    EXPECT_NE(h.find("BarBg"), nullptr);
    EXPECT_FALSE(armed("Shower"));
    EXPECT_FALSE(armed("Dryer"));
    EXPECT_EQ(h.find("ShowerHint"), nullptr);
    EXPECT_EQ(spa().Bubbles.size(), 35u);
    for (const Ref<Object>& s : spa().Bubbles) {
        EXPECT_EQ(s->tag, "Soap");
        EXPECT_EQ(alpha(*s), 0.0f);
    }
    EXPECT_EQ(alpha(h.obj("WaterDrop")), 0.0f);
    EXPECT_EQ(h.find("HairLeft"), nullptr);
    EXPECT_EQ(h.find("Next"), nullptr);
}

TEST_F(MomHairSpaScene, TheShampooBarLagsOneSpotAndEverySpotIsFoamedAtTheEnd) {
    // The first spot alone: the bar still reads 0.
    for (int k = 2; k <= MomHairSpa::kSpots; ++k) spot(k).get<Collider>()->set_enabled(false);
    ShampoColl& bottle = *h.obj("Shampo").get<ShampoColl>();
    press_at("Shampo");
    move_part("Shampo", box_centre(spot(1)));
    EXPECT_EQ(bottle.counter, 1);
    EXPECT_EQ(bar(), 0.0f);
    EXPECT_EQ(alpha(spot(1)), 1.0f);
    EXPECT_EQ(state(), "MomHairSpa");
    for (int k = 2; k <= MomHairSpa::kSpots; ++k) spot(k).get<Collider>()->set_enabled(true);
    // Then the rest, a few at a time: the bar reads the spots before the last one counted.
    for (const Ref<Object>& s : spa().Bubbles) {
        move_part("Shampo", box_centre(*s));
        ASSERT_FALSE(s->get<Collider>()->enabled());
        if (bottle.counter == 0) break;  // the 35th ended the step
        EXPECT_EQ(bar(), static_cast<float>(bottle.counter - 1) / 35.0f);
    }
    EXPECT_EQ(bottle.barfill, 34.0f / 35.0f);
    EXPECT_EQ(bottle.counter, 0);  // set back for another round
    EXPECT_EQ(bar(), 0.0f);
    EXPECT_TRUE(h.logged("DoneShampo"));
    EXPECT_EQ(state(), "MomHappy2");
    for (const Ref<Object>& s : spa().Bubbles) EXPECT_EQ(alpha(*s), 1.0f);
    h.seconds(0.6f);
    for (const Ref<Object>& s : spa().Bubbles)
        EXPECT_EQ(s->transform.local_scale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(h.obj("Shampo").transform.local_position(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(armed("Shampo"));
    EXPECT_EQ(h.obj("Shampo").get<Collider>(), nullptr);
    EXPECT_TRUE(armed("Shower"));
    EXPECT_NE(h.find("ShowerHint"), nullptr);
    EXPECT_TRUE(spot(1).get<Collider>()->enabled());  // ready to be rinsed
}

TEST_F(MomHairSpaScene, ASpotGoesInThreeHitsAndThirtyEndTheRinseWithTheBarFullAtTwenty) {
    shampoo_all();
    press_at("Shower");
    const float fades[] = {0.45f, 1.0f - 0.55f - 0.55f};
    for (float expected : fades) {
        move_part("ShowerColl", box_centre(spot(1)));
        EXPECT_FLOAT_EQ(alpha(spot(1)), expected);
        move_part("ShowerColl", beside(box_centre(spot(1))));
    }
    EXPECT_TRUE(spot(1).get<Collider>()->enabled());
    move_part("ShowerColl", box_centre(spot(1)));
    EXPECT_FALSE(spot(1).get<Collider>()->enabled());  // off on the third hit
    EXPECT_GE(gm().showercounter, 1);
    EXPECT_EQ(alpha(h.obj("WaterDrop")), 1.0f);

    rinse(20);  // a dab may take off a few spots at once
    ASSERT_GE(gm().showercounter, 20);
    ASSERT_LT(gm().showercounter, 30);
    EXPECT_EQ(bar(), 1.0f);  // full, with more to go
    EXPECT_TRUE(armed("Shower"));
    rinse(30);
    EXPECT_EQ(gm().showercounter, 30);  // those met in the same tick as the 30th count no more
    EXPECT_TRUE(h.logged("DoneShower"));
    EXPECT_FALSE(armed("Shower"));
    EXPECT_EQ(h.find("BarBg"), nullptr);
    for (const Ref<Object>& s : spa().Bubbles) EXPECT_FALSE(s->active_self());
    EXPECT_EQ(state(), "MomHappy2");
    Object& shower = h.obj("Shower");
    EXPECT_TRUE(shower.get<SpriteRenderer>()->enabled());
    EXPECT_FALSE(shower.child(1)->active_self());
    EXPECT_FALSE(h.obj("ShowerSound").get<AudioSource>()->is_playing());
    h.release();
    h.seconds(0.6f);
    EXPECT_EQ(shower.transform.local_position(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(armed("Dryer"));
    EXPECT_NE(h.find("BarBg"), nullptr);
}

TEST_F(MomHairSpaScene, OnlyTheLeftSideDriesAndItsThirteenthEntryEndsTheDrying) {
    shampoo_all();
    press_at("Shower");
    rinse(30);
    h.release();
    h.seconds(0.6f);
    Object& wet = h.obj("WaterDrop");
    ASSERT_EQ(alpha(wet), 1.0f);
    press_at("Dryer");
    EXPECT_TRUE(h.obj("Dryer").child(1)->active_self());  // blowing
    EXPECT_TRUE(h.obj("DryerSound").get<AudioSource>()->is_playing());
    h.device().clear();

    blow("HairAreaRight");
    EXPECT_EQ(alpha(wet), 1.0f);  // the right side blows but does not dry
    EXPECT_NE(h.find("HairRight"), nullptr);
    EXPECT_EQ(alpha(h.obj("OldHair")), 0.0f);
    EXPECT_FLOAT_EQ(bar(), 0.08f);
    for (int entry = 1; entry <= 12; ++entry) {
        blow("HairAreaLeft");
        ASSERT_TRUE(armed("Dryer")) << "entry " << entry;
    }
    EXPECT_GT(alpha(wet), 0.0f);  // float: a trace is left after twelve
    EXPECT_NE(h.find("HairLeft"), nullptr);
    EXPECT_EQ(h.find("HairRight"), nullptr);
    EXPECT_EQ(h.device().count("vibrate_ms"), 13);
    blow("HairAreaLeft");
    EXPECT_LE(alpha(wet), 0.0f);
    EXPECT_FALSE(armed("Dryer"));
    EXPECT_TRUE(h.logged("done drying"));
    EXPECT_NE(h.find("Next"), nullptr);
    EXPECT_EQ(h.find("DryerAnim"), nullptr);
    EXPECT_EQ(h.find("BarBg"), nullptr);
    EXPECT_EQ(state(), "MomHappy");
    EXPECT_FALSE(h.obj("DryerSound").get<AudioSource>()->is_playing());
    EXPECT_FALSE(h.obj("Dryer").child(1)->active_self());
    h.release();

    EXPECT_FALSE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    h.seconds(0.5f);
    EXPECT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"ShowInterstitial", "Mom HairSpa"}));
    h.seconds(0.7f);
    for (int k = 1; k <= 5; ++k) h.tap("Coin" + std::to_string(k));
    h.seconds(2.1f);
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(MomHairSpaScene, NextAndHomeGoToTheHubAtOnce) {
    for (void (MomHairSpa::*button)() : {&MomHairSpa::NextBtn, &MomHairSpa::Home}) {
        h.open("MomHairSpa");
        h.tick(2);
        (spa().*button)();
        h.tick();
        EXPECT_EQ(h.scene_name(), "SelectionScene");
    }
}

}  // namespace
}  // namespace nestling
