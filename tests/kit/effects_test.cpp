// Ambient effects: bobs, wobbles, pulses, blinks, moves, the camera shake and the animation-event
// targets.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/common/ui.h"
#include "kit/effects/animation_events.h"
#include "kit/effects/blinks.h"
#include "kit/effects/bounce_in.h"
#include "kit/effects/moves.h"
#include "kit/effects/pointer_bob.h"
#include "kit/effects/pulse.h"
#include "kit/effects/rocking.h"
#include "kit/effects/shake.h"
#include "platform/fx/animator.h"
#include "platform/render/sprite_renderer.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Allowance for rounding in values that are built up by tweens over many ticks.
constexpr float kNear = 1e-4f;

void expect_near(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, kNear);
    EXPECT_NEAR(a.y, b.y, kNear);
    EXPECT_NEAR(a.z, b.z, kNear);
}

struct Effects : ::testing::Test {
    testing::Harness h;
    // The effects start, and their tweens take their first step, in the first tick after this.
    void open(SceneContent content) {
        h.add_scene("S", std::move(content));
        h.open("S");
    }
};

TEST_F(Effects, PointersBobEachAroundItsOwnStart) {
    open([](Scene& s) {
        s.create("Down1").add<DownArrowEffect>();
        Object& other = s.create("Down2");
        other.transform.set_position({3, 2, 0});
        other.add<DownArrowEffect>();
        Object& right = s.create("Right");
        right.transform.set_position({-2, 1, 0});
        right.add<LeftArrowEffect>();
    });
    // Half a second takes each pointer to its far end, 0.2 from its start: y goes from 2 to 1.8,
    // and the sideways one goes from x = -2 to -1.8. The next half second brings it back, so a
    // full bob lasts one second. Different starts show that the movement is relative and not to a
    // fixed place.
    h.seconds(0.5f);
    expect_near(h.obj("Down1").transform.position(), {0, -0.2f, 0});
    expect_near(h.obj("Down2").transform.position(), {3, 1.8f, 0});
    expect_near(h.obj("Right").transform.position(), {-1.8f, 1, 0});
    h.seconds(0.5f);
    expect_near(h.obj("Down1").transform.position(), {0, 0, 0});
    expect_near(h.obj("Down2").transform.position(), {3, 2, 0});
    h.seconds(0.5f);
    expect_near(h.obj("Down2").transform.position(), {3, 1.8f, 0});  // forever
}

TEST_F(Effects, ButtonsRockAtTheirOwnSpeeds) {
    open([](Scene& s) {
        s.create("Fast").add<ButtonEffect>();
        s.create("Slow").add<buttoneffect2>();
    });
    // A turn of 5 then 0.75 degrees a tick; a turn of 2 then 0.25 degrees a tick.
    h.tick(12);
    // After 12 ticks the fast one is at 5 - 9 = -4 and the slow one at 2 - 3 = -1, both still on
    // their first swing.
    EXPECT_FLOAT_EQ(h.obj("Fast").transform.local_rotation(), 5.0f - 12 * 0.75f);
    EXPECT_FLOAT_EQ(h.obj("Slow").transform.local_rotation(), 2.0f - 12 * 0.25f);
    h.tick(4);  // past -5 and back
    // The swing from 5 to -5 is 10 degrees, or 40/3 ticks at 0.75. Of 16 ticks, 8/3 are left for
    // the way back, which is 2 degrees, so the angle is -3.
    EXPECT_FLOAT_EQ(h.obj("Fast").transform.local_rotation(), -5.0f + (16 - 40.0f / 3) * 0.75f);
    h.tick(12);
    // In all 28 ticks have passed: 2 - 28 * 0.25 = -5, exactly the slow one's turning point.
    EXPECT_NEAR(h.obj("Slow").transform.local_rotation(), -5.0f, kNear);
}

TEST_F(Effects, ThingsPulseAndComeBack) {
    open([](Scene& s) {
        s.create("Button").add<ScaleBtnEffect>();
        Object& o = s.create("Big");
        // An uneven scale tells adding from multiplying: the pulse adds 0.1 to x and y, giving 2.1
        // and 3.1, where a factor of 1.1 would give 2.2 and 3.3.
        o.transform.set_local_scale({2, 3, 1});
        o.add<ScaleObject>();
    });
    h.seconds(0.5f);
    expect_near(h.obj("Button").transform.local_scale(), {1.1f, 1.1f, 1});
    expect_near(h.obj("Big").transform.local_scale(), {2.1f, 3.1f, 1});
    h.seconds(0.5f);
    expect_near(h.obj("Big").transform.local_scale(), {2, 3, 1});
}

TEST_F(Effects, MovesSlideOnce) {
    Object* panel = nullptr;
    open([&panel](Scene& s) {
        Object& o = s.create("Cloud");
        o.transform.set_local_position({1, 2, 5});
        o.add<MovingScript>();
        panel = &s.create("Panel");
        // Switched off while the scene is built, so its slide must not begin until the test shows
        // it. The pointer kept from creation reaches it meanwhile.
        panel->set_active(false);
        panel->add<MoveObj>();
    });
    // Long enough for the slide to end, which the exact comparison needs. The cloud goes from x =
    // 1 to 2.5, keeps its y, and its z goes from 5 to 0.
    h.seconds(1.1f);
    EXPECT_EQ(h.obj("Cloud").transform.local_position(), (Vec3{2.5f, 2, 0}));
    EXPECT_EQ(panel->transform.local_position(), (Vec3{}));  // waits to be shown
    panel->set_active(true);
    h.seconds(0.6f);
    EXPECT_EQ(panel->transform.local_position(), (Vec3{1533.877f, -3, 1}));
}

TEST_F(Effects, ALidLandsEachTimeItIsShown) {
    Object* lid = nullptr;
    open([&lid](Scene& s) {
        lid = &s.create("Lid");
        lid->transform.set_local_scale({2, 2, 1});
        lid->add<BounceIn>();
        lid->set_active(false);
    });
    h.tick();
    EXPECT_EQ(lid->transform.local_scale(), (Vec3{2, 2, 1}));  // waits to be shown
    // Shown twice to prove that each landing starts from the resting scale: 2 * 1.12 = 2.24 both
    // times. Were the enlarged scale taken as the new rest, the second start would be larger.
    for (int shown = 1; shown <= 2; ++shown) {
        lid->set_active(true);
        // Checked before any tick: the enlarged scale has to be set as the lid is switched on, or
        // it would be seen for a moment at its resting size.
        EXPECT_EQ(lid->transform.local_scale(), (Vec3{2.24f, 2.24f, 1})) << shown;
        h.seconds(0.2f);
        EXPECT_LT(lid->transform.local_scale().x, 2.24f);
        h.seconds(0.3f);
        EXPECT_EQ(lid->transform.local_scale(), (Vec3{2, 2, 1}));
        lid->set_active(false);
    }
}

// How long a picture stays hidden and shown, watched tick by tick.
struct Runs {
    std::vector<float> hidden, shown;
};
// Ticks once per step and records a run whenever shown() changes. The first run counts from the
// call, and the run still going at the end is not recorded, so a picture that never changes gives
// two empty lists.
template <class Shown>
Runs watch(testing::Harness& h, float seconds, Shown shown) {
    Runs r;
    bool last = shown();
    int ticks = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        h.tick();
        ++ticks;
        if (shown() == last) continue;
        (last ? r.shown : r.hidden).push_back(static_cast<float>(ticks) / 60.0f);
        ticks = 0;
        last = !last;
    }
    return r;
}

// A random wait of [lo, hi] resumes on a tick: a run lasts from lo to hi and one tick.
void expect_runs_within(const std::vector<float>& runs, float lo, float hi) {
    // Without a least number of runs, an effect that never blinks would pass with an empty list.
    EXPECT_GE(runs.size(), 3u);
    for (float r : runs) {
        EXPECT_GE(r, lo);
        // One tick of slack for resuming on a tick and half a tick for rounding: with hi at 0.5
        // the limit is 0.525 seconds.
        EXPECT_LE(r, hi + 1.5f / 60.0f);
    }
}

// Holds three kinds of blink side by side: one on a sprite and two on interface images. The
// pointers stay usable while the objects are switched off, which the second test relies on.
struct Blinks : Effects {
    Object* sparkle = nullptr;
    Object* glint = nullptr;
    Object* eyes = nullptr;
    void SetUp() override {
        open([this](Scene& s) {
            sparkle = &s.create("Sparkle");
            sparkle->add<SpriteRenderer>();
            sparkle->add<BlinkEffect>();
            Object& c = ui::canvas(s, "Canvas", 0);
            glint = &ui::image(c, "Glint", {0, 0}, {10, 10});
            glint->add<Blink3>();
            eyes = &ui::image(c, "Eyes", {0, 0}, {10, 10});
            eyes->add<Eyeblink>();
        });
        h.tick();  // all three blinking
    }
    float sparkle_alpha() { return sparkle->get<SpriteRenderer>()->color.a; }
    float glint_alpha() { return glint->get<Image>()->color.a; }
    // The picture is of closed eyes, so the image being enabled means closed. In the runs below,
    // shown is the time closed and hidden the time open.
    bool eyes_closed() { return eyes->get<Image>()->enabled(); }
};

TEST_F(Blinks, WaitAtRandomWithinTheirRanges) {
    const Runs sparkle_runs = watch(h, 8.0f, [&] { return sparkle_alpha() == 1.0f; });
    expect_runs_within(sparkle_runs.hidden, 0.0f, 1.0f);
    expect_runs_within(sparkle_runs.shown, 0.0f, 1.0f);
    // The current alpha is put into the expected colour, so this checks that blinking leaves red,
    // green and blue at 1.
    EXPECT_EQ(sparkle->get<SpriteRenderer>()->color, (Color{1, 1, 1, sparkle_alpha()}));
    const Runs glint_runs = watch(h, 8.0f, [&] { return glint_alpha() == 1.0f; });
    expect_runs_within(glint_runs.hidden, 0.0f, 0.5f);
    expect_runs_within(glint_runs.shown, 0.0f, 1.0f);
    const Runs eye_runs = watch(h, 8.0f, [&] { return eyes_closed(); });
    expect_runs_within(eye_runs.hidden, 0.1f, 1.0f);
    expect_runs_within(eye_runs.shown, 0.1f, 0.8f);
}

// Switched off, every blink stops; switched on again, only those that start when enabled go on.
TEST_F(Blinks, StopWhenSwitchedOffAndSomeStartAgain) {
    for (Object* o : {sparkle, glint, eyes}) o->set_active(false);
    h.seconds(1.0f);
    // A marker value: if the sparkle blinked again it would overwrite the 0.5, ending a shown run.
    // No ended run in three seconds means that nothing touched it.
    sparkle->get<SpriteRenderer>()->color.a = 0.5f;
    for (Object* o : {sparkle, glint, eyes}) o->set_active(true);
    EXPECT_EQ(watch(h, 3.0f, [&] { return sparkle_alpha() == 0.5f; }).shown.size(), 0u);
    // One finished shown run is enough to prove that the glint and the eyes went on blinking.
    EXPECT_GE(watch(h, 3.0f, [&] { return glint_alpha() == 1.0f; }).shown.size(), 1u);
    EXPECT_GE(watch(h, 3.0f, [&] { return eyes_closed(); }).shown.size(), 1u);
}

TEST_F(Effects, ShakeFiresTheCameraTrigger) {
    open([](Scene& s) {
        Object& cam = s.create("Main Camera");
        auto& anim = cam.add<Animator>();
        anim.add_state("Still", Clip{});
        anim.add_state("Shaking", Clip{});
        anim.add_transition({"", Shake::kTrigger, "Shaking"});
        s.create("Shaker").add<Shake>().CamAnim = anim.ref<Animator>();
    });
    // Lets the components start before the shake is asked for. The clips are empty because only
    // the change of state matters.
    h.tick();
    h.obj("Shaker").get<Shake>()->ShakeCam();
    h.tick();
    EXPECT_EQ(h.obj("Main Camera").get<Animator>()->current_state(), "Shaking");
}

TEST_F(Effects, AnimationEventsHideTheCoverAndIdleTheMother) {
    open([](Scene& s) {
        s.create("BlackBg").add<blackbgeffect>();
        for (const char* name : {"Mom", "MenuMom"}) {
            Object& mom = s.create(name);
            auto& anim = mom.add<Animator>();
            anim.add_state("Menumom", Clip{});
            anim.add_state(MenuMomIdle::kIdleState, Clip{});
        }
        // Roots are taken by order of creation: 0 is the cover, 1 is Mom and 2 is MenuMom. A root
        // created earlier would shift these numbers.
        s.roots()[1]->add<MomExp>();
        s.roots()[2]->add<momy>();
    });
    h.tick();
    EXPECT_TRUE(h.obj("BlackBg").get<blackbgeffect>()->fire_event("StartScene"));
    EXPECT_EQ(h.find("BlackBg"), nullptr);
    for (const char* name : {"Mom", "MenuMom"}) {
        Object& mom = h.obj(name);
        // Both components are fetched as MenuMomIdle, so MomExp and momy must keep it as their
        // base.
        EXPECT_TRUE(mom.get<MenuMomIdle>()->fire_event("MomIdle"));
        h.tick();
        EXPECT_EQ(mom.get<Animator>()->current_state(), MenuMomIdle::kIdleState) << name;
    }
}

}  // namespace
}  // namespace nestling
