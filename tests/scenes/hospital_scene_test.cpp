// The hospital checkup, played by gestures: the four examinations in their order, what wrong
// instruments and early or late gestures do, the ultrasound picture, and the way on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/scene_table.h"
#include "kit/appearance.h"
#include "kit/effects/pulse.h"
#include "kit/washing_drag.h"
#include "platform/audio/audio_source.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/birth/hospital_scene.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct Hospital : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.open("HospitalScene");
        h.tick();  // the scene's start
    }

    HospitalScene& hs() { return *h.obj("HospitalController").get<HospitalScene>(); }
    Vec3 world(const std::string& name) { return h.obj(name).transform.position(); }
    Vec3 scale(const std::string& name) { return h.obj(name).transform.local_scale(); }
    float alpha(const std::string& name) { return tint_of(h.obj(name)).value_or(Color{}).a; }
    std::string text(const std::string& name) { return h.obj(name).get<Text>()->text; }
    std::string mom_state() { return h.obj("Mom").get<Animator>()->current_state(); }
    bool pump_on() { return h.obj("Pump").get<Button>()->interactable; }
    bool ticked(int step) { return h.find("Tick" + std::to_string(step)) != nullptr; }
    int logged(const std::string& line) {
        return static_cast<int>(std::count(h.log_lines().begin(), h.log_lines().end(), line));
    }
    // Screen point of a world point.
    Vec2 at(Vec3 w) { return h.screen_of_world(w.xy()); }

    // Each examination's instrument hops out of the tray in 1.1 s.
    void wait_for_instrument() { h.seconds(1.2f); }
    void cuff_on() {
        wait_for_instrument();
        h.drag_to("BPOperatus", "BpCollider");
        h.seconds(0.9f);  // the meter pops up
    }
    void pump(int presses) {
        for (int i = 0; i < presses; ++i) {
            h.tap("Pump");
            h.seconds(0.6f);
        }
    }
    void finish_blood_pressure() {
        cuff_on();
        pump(HospitalScene::kPumpPresses);
        h.seconds(0.6f);  // the cuff goes away
    }
    void finish_temperature() {
        wait_for_instrument();
        h.drag_to("thermometer", "ThermoColl");
        h.seconds(0.6f + 5.0f + 1.2f + 0.1f);  // the panel comes, five readings, both go
    }
    void squeeze_gel() {
        wait_for_instrument();
        h.drag_to("Gel", "GelCol");
        h.seconds(0.2f);
    }
    // Holds the blob and rubs it into the belly area `entries` times, each time out and back in
    // after the spreading of the last rub has ended.
    void rub_gel(int entries) {
        const Vec3 centre = world("gelend");
        h.press(h.screen_of("gel"));
        h.move(at(centre));
        for (int i = 0; i < entries; ++i) {
            if (i > 0) h.move(at(centre));
            h.seconds(0.45f);
            h.move(at(centre + Vec3{2.0f, 0, 0}));
        }
        h.release();
    }
    void finish_gel() {
        squeeze_gel();
        rub_gel(static_cast<int>(GellColider::kFullScale / GellColider::kGrowth) + 1);
        h.seconds(0.6f);  // the stand rolls in
    }
    // Where the finger on the probe's handle puts its head over the belly's middle: the
    // belly's target is a strip there.
    Vec2 probe_on_belly() {
        return h.screen_of("ScannerObj") + at(world("GelCol")) - at(world("ProbeHead"));
    }
    // Holds the probe and moves it onto the belly and off again `entries` times, lifting it at
    // the end (off the belly).
    void scan(int entries) {
        const Vec2 home = h.screen_of("ScannerObj");
        const Vec2 on_belly = probe_on_belly();
        h.press(home);
        for (int i = 0; i < entries; ++i) {
            h.move(on_belly);
            h.move(home);
        }
        h.release();
    }
    void to_scan() {
        finish_blood_pressure();
        finish_temperature();
        finish_gel();
    }
};

TEST_F(Hospital, StartsWithTheCuffHoppingOutAndTheBloodPressureAnnounced) {
    EXPECT_EQ(h.audio().play_count("voice/checkup_blood_pressure"), 1);
    EXPECT_EQ(mom_state(), "MomIdle");
    EXPECT_EQ(h.ads().calls(), (std::vector<RecordedCall>{{"ShowInterstitial", "Hospital Scene"}}));
    EXPECT_EQ(h.obj("BPOperatus").get<DragFood>(), nullptr);  // still on its way
    wait_for_instrument();
    EXPECT_NE(h.obj("BPOperatus").get<DragFood>(), nullptr);
    EXPECT_NE(h.find("CuffHint"), nullptr);
    EXPECT_EQ(h.obj("BPOperatus").transform.local_position(), (Vec3{199, -153, 1}));
    EXPECT_FALSE(h.ads().banner_visible());
    h.seconds(0.4f);
    EXPECT_TRUE(h.ads().banner_visible());  // 1.5 s after the start
    // The other instruments wait in the tray, and nothing else is ticked.
    EXPECT_EQ(h.obj("thermometer").get<DragFood>(), nullptr);
    EXPECT_FALSE(ticked(1));
}

TEST_F(Hospital, AWrongInstrumentOnATargetChangesNothing) {
    wait_for_instrument();
    // The cuff, carried over the mouth and the belly; the others put on a target that is not
    // theirs (a little to the side, so that they touch that one only).
    h.drag_to("BPOperatus", "ThermoColl");
    h.drag_to("BPOperatus", "GelCol");
    struct Wrong {
        const char* instrument;
        const char* target;
        Vec3 aside;
    };
    for (const Wrong w :
         {Wrong{"thermometer", "BpCollider", {-0.5f, 0, 0}},
          Wrong{"thermometer", "GelCol", {0, -0.3f, 0}}, Wrong{"Gel", "BpCollider", {-0.5f, 0, 0}},
          Wrong{"Gel", "ThermoColl", {0, 0.5f, 0}}}) {
        Object& o = h.obj(w.instrument);
        const Vec3 home = o.transform.position();
        o.transform.set_position(world(w.target) + w.aside);
        h.tick(2);
        o.transform.set_position(home);
        h.tick(2);
    }
    h.seconds(1.0f);
    for (const char* line : {"BpCollider collide", "ThermoCollider collide", "Gel collide"})
        EXPECT_EQ(logged(line), 0) << line;
    EXPECT_EQ(scale("Meter"), (Vec3{0, 0, 0}));
    EXPECT_EQ(h.find("ThermoMeter"), nullptr);
    EXPECT_EQ(alpha("gelend2"), 0.0f);
    EXPECT_EQ(hs().Btnint, 1);
    // The cuff came home after each carry, still a tool; the others are still in the tray.
    EXPECT_EQ(h.obj("BPOperatus").transform.local_position(), (Vec3{199, -153, 1}));
    EXPECT_NE(h.obj("BPOperatus").get<DragFood>(), nullptr);
    for (const char* instrument : {"thermometer", "Gel"})
        EXPECT_NE(h.obj(instrument).get<BoxCollider2D>(), nullptr) << instrument;
}

TEST_F(Hospital, HeldInstrumentsHideTheirHintAndComeHome) {
    wait_for_instrument();
    Object& cuff = h.obj("BPOperatus");
    const int order = cuff.get<SpriteRenderer>()->sorting_order;
    h.press(h.screen_of("BPOperatus"));
    h.move(h.screen_of("BPOperatus") + Vec2{-60, 60});
    EXPECT_EQ(h.find("CuffHint"), nullptr);
    EXPECT_EQ(cuff.get<SpriteRenderer>()->sorting_order, 400);
    EXPECT_EQ(cuff.transform.position().z, 1.0f);
    EXPECT_EQ(h.audio().play_count("sounds/pop"), 1);  // "DragSound"
    h.release();
    EXPECT_NE(h.find("CuffHint"), nullptr);
    EXPECT_EQ(cuff.get<SpriteRenderer>()->sorting_order, order);
    EXPECT_EQ(cuff.transform.local_position(), (Vec3{199, -153, 1}));
}

TEST_F(Hospital, TheCuffOnTheArmBringsUpTheMeterAndThePump) {
    wait_for_instrument();
    h.drag_to("BPOperatus", "BpCollider");
    EXPECT_EQ(logged("BpCollider collide"), 1);
    Object& cuff = h.obj("BPOperatus");
    EXPECT_EQ(cuff.get<DragFood>(), nullptr);
    EXPECT_EQ(cuff.get<BoxCollider2D>(), nullptr);
    EXPECT_EQ(cuff.transform.local_position(), (Vec3{-206, 27, 0}));
    EXPECT_FLOAT_EQ(cuff.transform.local_rotation(), -39.7f);
    EXPECT_EQ(h.find("CuffHint"), nullptr);
    EXPECT_FALSE(pump_on());
    EXPECT_EQ(alpha("Arrow1"), 0.0f);
    h.tap("Pump");  // too early: the meter is still coming up
    EXPECT_EQ(hs().Bp, 0);
    h.seconds(0.8f);
    EXPECT_FLOAT_EQ(scale("Meter").x, BpCollider::kMeterScale);
    EXPECT_TRUE(pump_on());
    EXPECT_EQ(alpha("Arrow1"), 1.0f);
}

TEST_F(Hospital, ThreePumpPressesLeaveTheStepOpenAndEachPressRestartsTheReadout) {
    cuff_on();
    h.tap("Pump");
    h.seconds(0.55f);
    EXPECT_EQ(text("BpReadout"), "40");
    h.seconds(0.5f);
    EXPECT_EQ(text("BpReadout"), "60");
    h.tap("Pump");  // 1.1 s into the first readout
    h.seconds(0.55f);
    EXPECT_EQ(text("BpReadout"), "40");  // the second readout starts again from the bottom
    EXPECT_EQ(hs().bpint, 40);
    h.tap("Pump");
    h.seconds(3.0f);
    EXPECT_EQ(text("BpReadout"), "98");  // every readout ran to its end
    EXPECT_EQ(hs().Bp, 3);
    EXPECT_TRUE(pump_on());
    EXPECT_FALSE(ticked(1));
    EXPECT_EQ(h.obj("BPOperatus").transform.local_position(), (Vec3{-206, 27, 0}));
    EXPECT_EQ(h.audio().play_count("sounds/bp_pump"), 3);
}

TEST_F(Hospital, TheFourthPressStopsTheReadoutsAndBringsOutTheThermometer) {
    cuff_on();
    pump(3);
    h.tap("Pump");
    const std::string shown = text("BpReadout");
    EXPECT_EQ(hs().Bp, 4);
    EXPECT_FALSE(pump_on());
    EXPECT_EQ(alpha("Arrow1"), 0.0f);
    h.seconds(2.5f);
    EXPECT_EQ(text("BpReadout"), shown);  // no readout went on
    EXPECT_TRUE(ticked(1));
    EXPECT_EQ(h.obj("BPOperatus").transform.local_position(), (Vec3{-314, -537, 0}));
    EXPECT_EQ(scale("Meter"), (Vec3{0, 0, 0}));
    EXPECT_EQ(h.audio().play_count("voice/checkup_temperature"), 1);
    EXPECT_NE(h.obj("thermometer").get<DragFood>(), nullptr);
    EXPECT_EQ(hs().Btnint, 2);
    h.tap("Pump");  // off now
    EXPECT_EQ(hs().Bp, 4);
}

TEST_F(Hospital, TheThermometerCountsUpWhileSheHoldsItThenTheGelComes) {
    finish_blood_pressure();
    wait_for_instrument();
    EXPECT_EQ(alpha("Arrow2"), 1.0f);  // the mouth's pointer shows with the first tick
    h.drag_to("thermometer", "ThermoColl");
    EXPECT_EQ(logged("ThermoCollider collide"), 1);
    EXPECT_EQ(alpha("Arrow2"), 0.0f);
    EXPECT_EQ(h.obj("thermometer").transform.local_position(), (Vec3{-151.5f, 143.2f, 0}));
    h.seconds(0.65f);  // the panel is up
    EXPECT_EQ(h.obj("ThermoMeter").transform.local_position(), (Vec3{225, 113, 0}));
    EXPECT_EQ(mom_state(), "MomTemIdle");
    for (const char* reading : {"40", "60", "90", "98"}) {
        h.seconds(1.0f);
        EXPECT_EQ(text("TempReadout"), reading);
    }
    EXPECT_FALSE(h.obj("tickSound").get<AudioSource>()->is_playing());
    EXPECT_FALSE(ticked(2));
    h.seconds(1.0f + 1.3f);  // a last second, then the panel and the thermometer go
    EXPECT_EQ(h.find("ThermoMeter"), nullptr);
    EXPECT_TRUE(ticked(2));
    EXPECT_EQ(mom_state(), "MomIdle");
    EXPECT_EQ(h.obj("thermometer").transform.local_position(), (Vec3{-314, -537, 0}));
    EXPECT_EQ(hs().Btnint, 3);
}

TEST_F(Hospital, TheTubeSqueezesOutABlobAndEightRubsSpreadTheGelTheNinthEndsTheStep) {
    finish_blood_pressure();
    finish_temperature();
    squeeze_gel();
    EXPECT_EQ(logged("Gel collide"), 1);
    EXPECT_EQ(h.obj("Gel").transform.local_position(), (Vec3{85.5f, -39, 0}));
    EXPECT_EQ(scale("gel"), (Vec3{80, 80, 80}));
    EXPECT_NE(h.find("ArrowtoRub"), nullptr);
    EXPECT_NE(h.find("GelBar"), nullptr);
    EXPECT_EQ(alpha("gelend2"), 1.0f);
    EXPECT_TRUE(h.obj("gel").get<BoxCollider3D>()->enabled());
    EXPECT_FALSE(h.obj("gelend").get<BoxCollider3D>()->enabled());  // on only while held
    h.seconds(1.6f);
    EXPECT_EQ(h.obj("GelObj").transform.local_position(), (Vec3{-29.5f, -727, 1}));

    rub_gel(8);
    EXPECT_FLOAT_EQ(scale("gelend2").x, 80.0f);
    EXPECT_EQ(alpha("gel"), 0.0f);  // the blob is spread out
    EXPECT_FLOAT_EQ(h.obj("GelBarFill").get<Image>()->fill_amount(), 1.0f);
    EXPECT_EQ(h.audio().play_count("sounds/gel_rub"), 8);
    EXPECT_EQ(h.device().count("vibrate_ms"), 8);
    EXPECT_FALSE(ticked(3));
    EXPECT_FALSE(h.obj("gelend").get<BoxCollider3D>()->enabled());  // let go

    rub_gel(1);
    EXPECT_TRUE(ticked(3));
    EXPECT_EQ(logged("Done Gel"), 1);
    EXPECT_EQ(h.find("ArrowtoRub"), nullptr);
    EXPECT_EQ(h.find("GelBar"), nullptr);
    EXPECT_EQ(h.obj("gel").get<WashingDrag>(), nullptr);
    EXPECT_EQ(hs().Btnint, 4);
    EXPECT_EQ(h.audio().play_count("voice/checkup_scan"), 1);
}

TEST_F(Hospital, TheProbeShowsTheBabyOnlyWhileItIsOnTheBelly) {
    to_scan();
    EXPECT_NE(h.obj("ScannerObj").get<ScannerDrag>(), nullptr);
    EXPECT_NE(h.find("ScannerArrow"), nullptr);
    const Vec2 home = h.screen_of("ScannerObj");
    const Vec2 on_belly = probe_on_belly();
    h.press(home);
    EXPECT_EQ(h.find("ScannerArrow"), nullptr);
    h.move(on_belly);
    h.tick();  // the picture's animation shows it
    EXPECT_EQ(logged("Scanner collide"), 1);
    EXPECT_EQ(alpha("BabyImage"), 1.0f);
    EXPECT_NE(h.find("Heartbeat"), nullptr);
    EXPECT_EQ(h.audio().play_count("voice/mom_my_baby"), 1);
    EXPECT_FLOAT_EQ(alpha("gelend2"), 1.0f - Gelcol::kWipe);
    EXPECT_NE(h.find("ScanBar"), nullptr);
    h.release();  // lifted: home again, off the belly
    EXPECT_EQ(alpha("BabyImage"), 0.0f);
    EXPECT_EQ(h.find("Heartbeat"), nullptr);
    EXPECT_FALSE(h.obj("BabyImage").get<Animator>()->enabled());
    EXPECT_NE(h.find("ScannerArrow"), nullptr);
    // Dragged far off, the probe stays in its box beside the belly.
    h.press(h.screen_of("ScannerObj"));
    h.move({0, 0});
    EXPECT_NEAR(world("ScannerObj").x, ScannerDrag::kMinX, 1e-5f);
    EXPECT_NEAR(world("ScannerObj").y, ScannerDrag::kMinY, 1e-5f);
    h.release();
}

TEST_F(Hospital, ThirteenProbeEntriesWipeOffTheOpaqueGelAndTheNextEndsTheScan) {
    to_scan();
    ASSERT_EQ(alpha("gelend2"), 1.0f);
    scan(13);
    EXPECT_LE(alpha("gelend2"), 0.0f);
    EXPECT_GT(alpha("gelend2"), -Gelcol::kWipe);
    EXPECT_FLOAT_EQ(h.obj("ScanBarFill").get<Image>()->fill_amount(), 1.0f);
    EXPECT_FALSE(ticked(4));
    EXPECT_EQ(h.audio().play_count("voice/mom_my_baby"), 1);  // on the first entry only

    scan(1);
    EXPECT_TRUE(ticked(4));
    EXPECT_EQ(h.audio().play_count("voice/mom_my_baby"), 2);
    EXPECT_EQ(mom_state(), "MomyMenuIdle");
    EXPECT_EQ(h.obj("ScannerObj").get<ScannerDrag>(), nullptr);
    EXPECT_EQ(h.obj("ProbeHead").get<BoxCollider2D>(), nullptr);
    EXPECT_EQ(h.find("ScanBar"), nullptr);
    EXPECT_EQ(h.find("ArrowForScan"), nullptr);
    EXPECT_EQ(alpha("BabyImage"), 0.0f);
    h.seconds(1.7f);
    EXPECT_EQ(h.obj("Ultrasound").transform.local_position(), (Vec3{1103, 38, 1}));
}

TEST_F(Hospital, AfterTheScanTheBoardLeadsToTheDelivery) {
    to_scan();
    scan(14);
    h.seconds(2.9f);
    EXPECT_EQ(h.find("Next"), nullptr);
    h.seconds(0.2f);
    EXPECT_EQ(mom_state(), "MomIdle");
    EXPECT_NE(h.find("Next"), nullptr);
    h.seconds(0.6f);  // the coins drop in
    for (int num = 1; num <= 5; ++num) h.tap("Coin" + std::to_string(num));
    EXPECT_EQ(h.store().get_int("TotalCoins"), 20);
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "20");
    h.seconds(2.1f);
    EXPECT_EQ(h.scene_name(), "DeliveryScene");
}

// The board dims the room; the scene's Next stays above the dim, and the board's own Next leads
// on to the delivery as well, so no tap skips it.
TEST_F(Hospital, WhileTheBoardShowsEitherNextLeadsToTheDelivery) {
    for (const char* next : {"Next", "BoardNext"}) {
        SCOPED_TRACE(next);
        h.open("HospitalScene");
        h.tick();
        to_scan();
        scan(14);
        h.seconds(3.7f);  // the end pause, then the coins drop in
        h.tap(next);
        h.tick(2);
        EXPECT_EQ(h.scene_name(), "DeliveryScene");
    }
}

TEST_F(Hospital, NextGoesStraightToTheDeliveryAndHomeToTheHub) {
    hs().NextBtn();
    h.tick(2);  // the load, then the delivery's start
    EXPECT_EQ(h.scene_name(), "DeliveryScene");
    EXPECT_EQ(h.ads().count("ShowInterstitial"), 3);  // hospital start, its Next, delivery start
    h.open("HospitalScene");
    h.tap("Home");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(Hospital, CelebrateLeadsOnTwoSecondsLater) {
    hs().Celebrate();
    h.seconds(1.9f);
    EXPECT_EQ(h.scene_name(), "HospitalScene");
    h.seconds(0.2f);
    EXPECT_EQ(h.scene_name(), "DeliveryScene");
}

TEST_F(Hospital, TheLightSwitchTurnsTheRoomLightOnAndOff) {
    EXPECT_EQ(h.find("RoomLight"), nullptr);
    h.tap("LightSwitch");
    EXPECT_NE(h.find("RoomLight"), nullptr);
    EXPECT_EQ(hs().light, HospitalScene::kLightOn);
    h.tap("LightSwitch");
    EXPECT_EQ(h.find("RoomLight"), nullptr);
    EXPECT_EQ(hs().light, HospitalScene::kLightOff);
}

// The tap-to-gel way is in the code but not in the scene: four blobs and a next-step button of
// a test's own.
TEST_F(Hospital, TapToGelSpreadsBlobByBlobAndTheFourthTapLetsTheNextStepOn) {
    Scene& scene = *h.engine().scenes().active();
    HospitalScene& c = hs();
    for (int i = 0; i < 4; ++i) {
        Object& blob = scene.create("TapGel" + std::to_string(i));
        blob.add<SpriteRenderer>();
        blob.transform.set_local_scale({0, 0, 0});
        (i == 0   ? c.GelImage
         : i == 1 ? c.GelImage1
         : i == 2 ? c.GelImage2
                  : c.GelImage3) = blob.ref();
    }
    scene.create("Arrow3").add<SpriteRenderer>();
    Object& row = scene.create("StepButtons");
    Object& face = row.create_child("Face");
    c.Btns.clear();
    for (int i = 0; i < 4; ++i) {
        auto& b = row.create_child("StepButton" + std::to_string(i)).add<Button>();
        b.interactable = false;
        c.Btns.push_back(b.ref<Button>());
    }
    c.Btnint = 3;
    for (int tap = 0; tap < 3; ++tap) {
        c.GelClick();
        h.seconds(0.45f);
        EXPECT_EQ(h.obj("TapGel" + std::to_string(tap)).get<SpriteRenderer>()->color.a, 0.0f);
        EXPECT_EQ(h.obj("TapGel" + std::to_string(tap + 1)).transform.local_scale(),
                  (Vec3{80, 80, 80}));
    }
    EXPECT_FALSE(ticked(3));
    c.GelClick();
    EXPECT_TRUE(ticked(3));
    EXPECT_EQ(logged("Done Gel"), 1);
    EXPECT_EQ(alpha("Arrow3"), 0.0f);
    EXPECT_TRUE(c.Btns[3]->interactable);
    EXPECT_NE(face.get<ScaleBtnEffect>(), nullptr);
    c.GelClick();  // later taps do nothing
    EXPECT_EQ(c.Gelint, 4);
    EXPECT_EQ(logged("Done Gel"), 1);
}

}  // namespace
}  // namespace nestling
