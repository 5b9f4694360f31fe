// The mom spa played by gestures: the soap, shower and towel steps with their counts in float,
// the tools' hand-overs and parking, the cucumber slices and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/mom/mom_spa_content.h"
#include "platform/audio/audio_source.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "progress/scenetools_extra.h"
#include "scenes/mom/mom_spa.h"
#include "state/build_list.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct MomSpaScene : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        // At their build positions: the reward board leads on by the scene's position.
        for (std::string_view name : kBuildList)
            h.engine().scenes().add_to_build(
                std::string(name), name == "MomSpa" ? mom_spa_content : [](Scene&) {});
        h.open("MomSpa");
        h.tick(2);  // the drag the first step added has started
    }

    MomSpa& spa() { return *h.obj("MomSpaController").get<MomSpa>(); }
    GameManager& gm() { return GameManager::Instance(h.engine()); }
    float alpha(Object& o) { return o.get<SpriteRenderer>()->color.a; }
    float alpha(const std::string& name) { return alpha(h.obj(name)); }
    float bar() { return spa().Bar->fill_amount(); }
    bool bar_shown() { return h.find("BarBg") != nullptr; }
    Object& bubble(int k) { return h.obj("SoapBubble" + std::to_string(k)); }
    bool armed(const std::string& tool) { return h.obj(tool).get<MomSpaDrag>() != nullptr; }

    // The world centre of an object's box.
    Vec2 box_centre(const Object& o) {
        if (auto* b = o.get<BoxCollider2D>()) return o.transform.transform_point(b->offset);
        return o.transform.position().xy();
    }
    Vec2 box_centre(const std::string& name) { return box_centre(h.obj(name)); }

    // Takes `tool` by the centre of its box; then moves the finger so that the centre of the
    // box of `part` (the tool itself, or its child that does the work) comes to `to`.
    Vec2 pointer_for(const std::string& part, Vec2 at) {
        return pointer_ + (at - box_centre(part));
    }
    void press_at(const std::string& tool) {
        pointer_ = box_centre(tool);
        h.press(h.screen_of_world(pointer_));
    }
    void move_part(const std::string& part, Vec2 to) {
        if (!h.find(part)) return;  // its step is over: nothing to move it by
        pointer_ = pointer_for(part, to);
        h.move(h.screen_of_world(pointer_));
    }
    // Away from her: well above the bed.
    Vec2 above(Vec2 p) { return {p.x, p.y + 3.0f}; }

    // The steps, each from the moment its tool is armed.
    void soap_all() {
        press_at("Soap");
        for (int k = 1; k <= 32 && h.find("SoapMasks"); ++k)
            move_part("soapColl", h.obj("FoamPatch" + std::to_string(k)).transform.position().xy());
        h.release();
    }
    // Three dabs of the spray on each bubble, lifting it clear between dabs.
    void rinse_all() {
        h.seconds(0.6f);  // the soap parks, the shower is armed
        press_at("Shower");
        for (const Ref<Object>& one : spa().SoapBubble) {
            if (!armed("Shower")) break;
            const Vec2 b = box_centre(*one);
            for (int dab = 0; dab < 3 && h.find("ShowerColl"); ++dab) {
                move_part("ShowerColl", b);
                move_part("ShowerColl", above(b));
            }
        }
        h.release();
    }
    void wipe(int times) {
        const Vec2 water = box_centre("WaterDrop");
        for (int i = 0; i < times; ++i) {
            move_part("Towel", water);
            move_part("Towel", above(water));
        }
    }
    void dry_all() {
        h.seconds(0.6f);  // the shower parks, the towel is armed
        press_at("Towel");
        wipe(7);
        h.release();
    }

    Vec2 pointer_{};
};

TEST_F(MomSpaScene, StartsWithTheSoapArmedAndEverythingElseWaiting) {
    EXPECT_EQ(MomSpa::instance.get(), &spa());
    EXPECT_EQ(h.ads().calls(), (std::vector<RecordedCall>{{"ShowInterstitial", "Mom Spa Scene"}}));
    EXPECT_EQ(spa().total, 32.0f);
    EXPECT_TRUE(armed("Soap"));
    EXPECT_NE(h.find("SoapHint"), nullptr);
    EXPECT_TRUE(bar_shown());
    EXPECT_FALSE(armed("Shower"));
    EXPECT_FALSE(armed("Towel"));
    EXPECT_EQ(h.engine().find_all_with_tag("Soap").size(), 32u);
    EXPECT_EQ(spa().SoapBubble.size(), 20u);
    for (const Ref<Object>& b : spa().SoapBubble) {
        EXPECT_EQ(b->tag, "Shower");
        EXPECT_FALSE(b->get<Collider>()->enabled());
    }
    EXPECT_EQ(h.find("WaterDrop"), nullptr);
    EXPECT_EQ(h.find("Next"), nullptr);
    h.seconds(1.5f);
    EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"ShowBanner", ""}));
}

TEST_F(MomSpaScene, TheMotherSpeaksEverySevenSeconds) {
    auto lines = [&] {
        int n = 0;
        for (const char* l :
             {"voice/mom_feels_nice", "voice/mom_so_relaxing", "voice/mom_thank_you"})
            n += h.audio().play_count(l);
        return n;
    };
    h.seconds(0.9f);
    EXPECT_EQ(lines(), 0);
    h.seconds(0.2f);
    EXPECT_EQ(lines(), 1);
    h.seconds(7.0f);
    EXPECT_EQ(lines(), 2);
}

TEST_F(MomSpaScene, TheSoapBarReads27Of32AtTheLastPatchAndIsEmptiedByTheStepsEnd) {
    gm().Soapcounter = 5;  // left over from another scene: the start set it back
    h.open("MomSpa");
    h.tick(2);
    EXPECT_EQ(gm().Soapcounter, 0);

    press_at("Soap");
    for (int k = 1; k <= 32; ++k) {
        move_part("soapColl", h.obj("FoamPatch" + std::to_string(k)).transform.position().xy());
        if (gm().Soapcounter >= 27) break;
        ASSERT_EQ(spa().Barfill, static_cast<float>(gm().Soapcounter) / 32.0f);
        ASSERT_EQ(bar(), spa().Barfill);
        ASSERT_TRUE(armed("Soap"));
    }
    EXPECT_EQ(gm().Soapcounter, 27);          // the patches met in the same tick count no more
    EXPECT_EQ(spa().Barfill, 27.0f / 32.0f);  // never full
    EXPECT_EQ(bar(), 0.0f);
    EXPECT_FALSE(bar_shown());
    EXPECT_EQ(h.find("SoapMasks"), nullptr);  // every bubble shows now
    EXPECT_TRUE(h.logged("Done"));
    EXPECT_FALSE(armed("Soap"));
    EXPECT_EQ(h.obj("Soap").get<Collider>(), nullptr);
    EXPECT_EQ(h.obj("Soap").get<SpriteRenderer>()->sorting_order, 0);

    // Still held, but no longer a tool: the release leaves it to its parking move.
    h.release();
    h.seconds(0.5f);
    EXPECT_EQ(h.obj("Soap").transform.local_position(), MomSpa::kSoapParked);
    h.tick(2);
    EXPECT_EQ(h.obj("Shower").get_all<MomSpaDrag>().size(), 1u);  // armed once
    EXPECT_NE(h.find("WaterDrop"), nullptr);
    EXPECT_TRUE(bar_shown());
    EXPECT_TRUE(bubble(1).get<Collider>()->enabled());
}

TEST_F(MomSpaScene, ABubbleFadesInThreeHitsAndIsRemovedOnTheThird) {
    soap_all();
    h.seconds(0.6f);
    for (int k = 2; k <= MomSpa::kBubbles; ++k) bubble(k).get<Collider>()->set_enabled(false);
    Object& water = h.obj("WaterDrop");
    const Vec2 b = box_centre(bubble(1));
    press_at("Shower");
    const float after[] = {0.45f, 1.0f - 0.55f - 0.55f};
    for (float expected : after) {
        move_part("ShowerColl", b);
        EXPECT_FLOAT_EQ(alpha(bubble(1)), expected);
        move_part("ShowerColl", above(b));
    }
    EXPECT_EQ(alpha(water), 1.0f);  // 0 + 0.5 + 0.5
    EXPECT_TRUE(bubble(1).get<Collider>()->enabled());
    EXPECT_EQ(gm().showercounter, 0);
    move_part("ShowerColl", b);  // the third hit takes it off
    EXPECT_FALSE(bubble(1).get<Collider>()->enabled());
    EXPECT_EQ(gm().showercounter, 1);
    EXPECT_EQ(alpha(water), 1.0f);
    EXPECT_FLOAT_EQ(bar(), 0.05f);
}

TEST_F(MomSpaScene, TwentyBubblesEndTheShowerWithTheBarFull) {
    soap_all();
    h.seconds(0.6f);
    press_at("Shower");
    float filled = 0.0f;
    for (const Ref<Object>& one : spa().SoapBubble) {
        const Vec2 b = box_centre(*one);
        while (one->get<Collider>()->enabled()) {
            ASSERT_TRUE(armed("Shower"));
            move_part("ShowerColl", b);
            move_part("ShowerColl", above(b));
        }
        if (gm().showercounter < MomSpa::kBubbles) {
            filled = 0.05f * static_cast<float>(gm().showercounter);
            ASSERT_NEAR(bar(), filled, 1e-6f);
        }
    }
    EXPECT_NEAR(filled + 0.05f, 1.0f, 1e-6f);  // the 20th would fill it: then the step ends
    EXPECT_EQ(gm().showercounter, 20);
    EXPECT_TRUE(h.logged("DoneShower"));
    EXPECT_EQ(bar(), 0.0f);
    EXPECT_FALSE(armed("Shower"));
    for (const Ref<Object>& b : spa().SoapBubble) EXPECT_FALSE(b->active_self());
    EXPECT_EQ(alpha("WaterDrop"), 1.0f);
    // Still held: the step's end put the idle shower back and stopped the water.
    Object& shower = h.obj("Shower");
    EXPECT_TRUE(shower.get<SpriteRenderer>()->enabled());
    EXPECT_FALSE(shower.child(1)->active_self());
    EXPECT_FALSE(shower.child(1)->child(0)->get<ParticleSystem>()->is_playing());
    EXPECT_FALSE(h.obj("ShowerSound").get<AudioSource>()->is_playing());
    h.release();
    h.seconds(0.5f);
    EXPECT_EQ(shower.transform.local_position(), MomSpa::kShowerParked);
    h.tick(2);
    EXPECT_TRUE(armed("Towel"));
    EXPECT_TRUE(h.obj("WaterDrop").get<Collider>()->enabled());
}

TEST_F(MomSpaScene, ReleasingTheShowerOutsideABubbleStopsItsWaterAndSound) {
    soap_all();
    h.seconds(0.6f);
    Object& shower = h.obj("Shower");
    const Vec3 home = shower.transform.local_position();
    press_at("Shower");
    EXPECT_FALSE(shower.get<SpriteRenderer>()->enabled());
    EXPECT_TRUE(shower.child(1)->active_self());
    EXPECT_TRUE(shower.child(1)->child(0)->get<ParticleSystem>()->is_playing());
    EXPECT_TRUE(h.obj("ShowerSound").get<AudioSource>()->is_playing());
    EXPECT_EQ(h.find("ShowerHint"), nullptr);
    move_part("Shower", {0.0f, 3.0f});  // over the wall, clear of her
    h.release();
    EXPECT_EQ(shower.transform.local_position(), home);
    EXPECT_TRUE(shower.get<SpriteRenderer>()->enabled());
    EXPECT_FALSE(shower.child(1)->active_self());
    EXPECT_FALSE(shower.child(1)->child(0)->get<ParticleSystem>()->is_playing());
    EXPECT_FALSE(h.obj("ShowerSound").get<AudioSource>()->is_playing());
    EXPECT_NE(h.find("ShowerHint"), nullptr);
    EXPECT_EQ(gm().showercounter, 0);
}

TEST_F(MomSpaScene, TheTowelNeedsSixWipesAndTheSeventhTouchEndsIt) {
    soap_all();
    rinse_all();
    h.seconds(0.6f);
    Object& water = h.obj("WaterDrop");
    ASSERT_EQ(alpha(water), 1.0f);
    press_at("Towel");
    EXPECT_FALSE(h.obj("Towel").get<SpriteRenderer>()->enabled());
    EXPECT_TRUE(h.obj("Towel").child(1)->active_self());  // the towel in use
    h.device().clear();
    wipe(5);
    EXPECT_GT(alpha(water), 0.0f);  // float: a trace of water is left after five
    EXPECT_LT(alpha(water), 1e-6f);
    wipe(1);
    EXPECT_LT(alpha(water), 0.0f);
    EXPECT_TRUE(armed("Towel"));
    EXPECT_EQ(bar(), 1.0f);
    EXPECT_EQ(h.device().calls().size(), 6u);
    EXPECT_EQ(h.device().calls().back(), (RecordedCall{"vibrate_ms", "40"}));
    wipe(1);  // the seventh touch finds her dry
    EXPECT_FALSE(armed("Towel"));
    EXPECT_EQ(alpha(water), 0.0f);
    EXPECT_FALSE(water.get<Collider>()->enabled());
    EXPECT_FALSE(bar_shown());
    EXPECT_TRUE(h.obj("Towel").get<SpriteRenderer>()->enabled());
    EXPECT_FALSE(h.obj("Towel").child(1)->active_self());
    h.release();

    EXPECT_EQ(h.find("Next"), nullptr);
    h.seconds(0.5f);
    EXPECT_EQ(h.obj("Towel").transform.local_position(), MomSpa::kTowelParked);
    EXPECT_NE(h.find("Next"), nullptr);
    EXPECT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"ShowInterstitial", "Mom Spa Scene"}));
}

TEST_F(MomSpaScene, TheRewardBoardLeadsOnToTheHairSpa) {
    const int coins = h.store().get_int("TotalCoins");
    soap_all();
    rinse_all();
    dry_all();
    h.seconds(1.2f);  // the towel parks, the board's coins drop in
    for (int k = 1; k <= 5; ++k) h.tap("Coin" + std::to_string(k));
    EXPECT_EQ(h.store().get_int("TotalCoins"), coins + 20);
    h.seconds(1.9f);
    EXPECT_EQ(h.scene_name(), "MomSpa");
    h.seconds(0.2f);
    EXPECT_EQ(h.scene_name(), "MomHairSpa");
}

TEST_F(MomSpaScene, NextAndHomeLeaveAtOnceAlsoMidStep) {
    struct Case {
        void (MomSpa::*button)();
        const char* scene;
    };
    for (Case c : {Case{&MomSpa::NextBtn, "MomHairSpa"}, Case{&MomSpa::HairspaTime, "MomHairSpa"},
                   Case{&MomSpa::Home, "SelectionScene"}}) {
        h.open("MomSpa");
        h.tick(2);
        press_at("Soap");
        move_part("soapColl", h.obj("FoamPatch1").transform.position().xy());
        (spa().*c.button)();
        h.tick();
        EXPECT_EQ(h.scene_name(), c.scene);
        h.release();
    }
}

TEST_F(MomSpaScene, SlicesPutOnHerEyesStayThereAndTheSecondEyeArmsTheSoapAgain) {
    h.audio().clear();
    press_at("slice1");
    EXPECT_EQ(h.find("Glint1"), nullptr);  // its hint hides while held
    move_part("slice1", box_centre("Slice1Face"));
    EXPECT_EQ(h.find("slice1"), nullptr);
    EXPECT_EQ(alpha("Slice1Face"), 1.0f);
    EXPECT_FALSE(h.obj("Slice1Face").get<Collider>()->enabled());
    EXPECT_EQ(h.audio().played().size(), 3u);  // the drag sound, a task line, a praise line
    h.release();
    EXPECT_EQ(h.obj("Soap").get_all<MomSpaDrag>().size(), 1u);

    press_at("slice2");
    move_part("slice2", box_centre("Slice2Face"));
    EXPECT_EQ(alpha("Slice2Face"), 1.0f);
    h.release();
    h.tick(2);
    // Armed a second time while its step runs: the soap still soaps her as before.
    EXPECT_EQ(h.obj("Soap").get_all<MomSpaDrag>().size(), 2u);
    soap_all();
    EXPECT_EQ(gm().Soapcounter, 27);
    EXPECT_FALSE(armed("Soap"));
}

TEST_F(MomSpaScene, TappingSlicesOffCountsAndTheSecondArmsTheShower) {
    // The tap-off slices, on a mother of a scene that offers them.
    Object& eyes = h.obj("Mom");
    Object& one = eyes.create_child("MomSlice1");
    Object& two = eyes.create_child("MomSlice2");
    spa().MomSlice1 = one.ref();
    spa().MomSlice2 = two.ref();
    h.audio().clear();
    spa().sliceOut(3);  // no such slice: a click and a count
    EXPECT_EQ(spa().count, 1);
    EXPECT_EQ(h.audio().played().size(), 1u);
    spa().sliceOut(1);
    EXPECT_EQ(spa().count, 2);
    EXPECT_TRUE(armed("Shower"));
    h.seconds(0.5f);
    EXPECT_EQ(one.transform.local_position(), MomSpa::kSliceGone);
    EXPECT_FALSE(one.active_self());
    EXPECT_TRUE(two.active_self());
}

// A spa tool named "scroller" slides on a fixed line and tells of every move.
TEST(SpaToolDrag, AScrollerIsPinnedToItsLineAndRaisesTheMoveEvent) {
    testing::Harness h;
    h.add_scene("Rail", [](Scene& s) {
        s.create("DragSound").add<AudioSource>("sounds/pop");
        Object& o = s.create("scroller");
        o.transform.set_position({3.66f, 0.0f, 0.0f});
        o.add<SpriteRenderer>(Sprite{}, 1);
        o.add<BoxCollider2D>(Vec2{1, 1});
        o.add<MomSpaDrag>();
    });
    h.open("Rail");
    h.tick(2);
    Object& rail = h.obj("scroller");
    int moves = 0;
    rail.get<MomSpaDrag>()->ActionMoveEvent.subscribe([&] { ++moves; });
    h.press(h.screen_of_world({3.66f, 0.0f}));
    h.move(h.screen_of_world({-2.0f, 6.0f}));  // up beyond the screen's top
    EXPECT_EQ(rail.transform.position().x, 3.66f);
    EXPECT_EQ(rail.transform.position().y, 4.02f);
    EXPECT_EQ(rail.get<SpriteRenderer>()->sorting_order, SpaToolDrag::kHeldOrder);
    h.move(h.screen_of_world({7.0f, 1.0f}));
    EXPECT_EQ(rail.transform.position(), (Vec3{3.66f, 1.0f, 0.0f}));
    EXPECT_EQ(moves, 2);
    h.release();
    EXPECT_EQ(rail.transform.position(), (Vec3{3.66f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace nestling
