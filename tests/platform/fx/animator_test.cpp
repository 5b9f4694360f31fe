// Animation controllers: default state, play and restart, triggers, disable and enable, events
// at their time, each channel, scaled time, and content errors.
#include "platform/fx/animator.h"

#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Counts the animation events it is bound to, as a scene behaviour would handle them.
struct Handlers : Behaviour {
    std::vector<std::string> calls;
    std::function<void()> on_call;
    void awake() override {
        for (const char* name : {"StartScene", "afterDrum", "SpoonOut"})
            bind_event(name, [this, name] {
                calls.emplace_back(name);
                if (on_call) on_call();
            });
    }
    int count(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
};

struct Animators : ::testing::Test {
    testing::Harness h;
    Object& mom = h.engine().create_persistent("Mom");
    Animator& anim = mom.add<Animator>();

    float y() const { return mom.transform.local_position().y; }
};

TEST_F(Animators, DefaultStateStartsAndLoopsRelativeToTheStartPose) {
    mom.transform.set_local_position({3.0f, 2.0f, 0.0f});
    anim.add_state("MomIdle", {.tracks = {bob(0.5f, 1.0f)}});
    anim.add_state("MomHappy", {.tracks = {wiggle(10.0f, 1.0f)}});
    h.tick();  // starts it and runs its first tick
    EXPECT_EQ(anim.current_state(), "MomIdle");
    h.tick(29);
    EXPECT_NEAR(y(), 2.5f, 1e-4f);
    h.tick(30);
    EXPECT_NEAR(y(), 2.0f, 1e-4f);
    h.tick(30);  // second pass
    EXPECT_NEAR(y(), 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(mom.transform.local_position().x, 3.0f);
}

TEST_F(Animators, ARepeatedMotionKeepsGoingThroughALongerClip) {
    // Without the repeat the bob would run once and then hold for the rest of the 3 s clip.
    anim.add_state("Crawl", {.tracks = {repeat(bob(0.5f, 1.0f), 3), rotate(30.0f, 3.0f)}});
    h.tick();
    h.tick(29);
    EXPECT_NEAR(y(), 0.5f, 1e-4f);
    h.tick(60);  // the middle of the second bob of the third
    EXPECT_NEAR(y(), 0.5f, 1e-4f);
    h.tick(30);
    EXPECT_NEAR(y(), 0.0f, 1e-4f);
    h.tick(30);  // the third bob
    EXPECT_NEAR(y(), 0.5f, 1e-4f);
    h.tick(60);  // the clip's second pass
    EXPECT_NEAR(y(), 0.5f, 1e-4f);
    EXPECT_EQ(repeat(bob(0.5f, 1.0f), 3).keys.back().time, 3.0f);
}

TEST_F(Animators, PlayCarriesOnInTheSameStateRestartStartsItOver) {
    anim.add_state("MomIdle", {.tracks = {bob(0.5f, 1.0f)}});
    anim.add_state("MomHappy", {.tracks = {wiggle(10.0f, 1.0f)}});
    h.tick();
    h.seconds(0.3f);
    const float t = anim.state_time();
    anim.play("MomIdle");
    h.tick();
    EXPECT_GT(anim.state_time(), t);
    anim.restart("MomIdle");
    EXPECT_EQ(anim.state_time(), 0.0f);

    // Leaving a state mid-bob puts the object back where that state found it.
    h.seconds(0.5f);
    EXPECT_GT(y(), 0.4f);
    anim.play("MomHappy");
    EXPECT_EQ(y(), 0.0f);
    EXPECT_EQ(anim.current_state(), "MomHappy");
    for (int i = 0; i < 5; ++i) {  // repeated switching never walks the object away
        anim.restart("MomIdle");
        h.seconds(0.4f);
    }
    anim.play("MomHappy");
    EXPECT_EQ(y(), 0.0f);
}

TEST_F(Animators, ClipsThatDoNotLoopHoldTheirEndOrTakeTheirExit) {
    anim.add_state("Idle", {.tracks = {bob(0.2f, 1.0f)}});
    anim.add_state("Jump", {.tracks = {move_by({0.0f, 1.0f}, 0.5f)}, .loop = false});
    anim.add_state("Happy", {.tracks = {squash({1.2f, 0.8f}, 0.5f)}, .loop = false});
    anim.add_transition({"Happy", "", "Idle"});
    h.tick();
    anim.play("Jump");
    h.seconds(1.0f);
    EXPECT_TRUE(anim.state_finished());
    EXPECT_EQ(anim.current_state(), "Jump");
    EXPECT_FLOAT_EQ(y(), 1.0f);

    anim.play("Happy");
    EXPECT_EQ(y(), 0.0f);
    h.seconds(0.6f);
    EXPECT_EQ(anim.current_state(), "Idle");
}

TEST_F(Animators, TriggersTakeTransitionsAndWaitForOneThatTakesThem) {
    anim.add_state("MomCashIdle", {.tracks = {bob(0.1f, 1.0f)}});
    anim.add_state("Shake", {.tracks = {wiggle(5.0f, 0.2f)}});
    anim.add_state("Cash1", {.tracks = {squash({1.1f, 1.1f}, 0.5f)}});
    anim.add_transition({"MomCashIdle", "shake", "Shake"});
    anim.add_transition({"", "cash1trigger1", "Cash1"});
    h.tick();
    anim.set_trigger("cash1trigger1");  // from any state
    h.tick();
    EXPECT_EQ(anim.current_state(), "Cash1");

    anim.set_trigger("shake");  // only from MomCashIdle: waits
    h.tick(5);
    EXPECT_EQ(anim.current_state(), "Cash1");
    anim.play("MomCashIdle");
    h.tick();
    EXPECT_EQ(anim.current_state(), "Shake");
    h.tick();
    anim.play("MomCashIdle");
    h.tick(3);
    EXPECT_EQ(anim.current_state(), "MomCashIdle");  // taken once, then gone
}

TEST_F(Animators, DisabledHoldsThePoseEnablingStartsTheDefaultAgain) {
    Object& hint = h.engine().create_persistent("Hint");
    Animator& pulse = hint.add<Animator>();
    pulse.add_state("Pulse", {.tracks = {squash({1.5f, 1.5f}, 1.0f)}});
    anim.add_state("MomIdle", {.tracks = {bob(0.5f, 1.0f)}});
    anim.add_state("MomHappy", {.tracks = {wiggle(10.0f, 1.0f)}});
    h.tick();
    anim.play("MomHappy");
    h.tick(10);
    anim.play("MomIdle");
    h.tick(29);  // Mom at the top of her bob, the hint well into its pulse

    anim.set_enabled(false);
    pulse.set_enabled(false);
    const Vec3 scale = hint.transform.local_scale();
    const float held = y();
    h.seconds(0.5f);
    EXPECT_EQ(hint.transform.local_scale(), scale);  // frozen where they were
    EXPECT_EQ(y(), held);
    EXPECT_GT(scale.x, 1.2f);
    EXPECT_GT(held, 0.4f);

    // Meanwhile a drop puts Mom back home; her animator keeps that pose, while the hint's
    // pulse, whose scale nobody else touched, goes back to its size first.
    mom.transform.set_local_position({4.0f, 0.0f, 0.0f});
    anim.set_enabled(true);
    pulse.set_enabled(true);
    h.tick();
    EXPECT_EQ(anim.current_state(), "MomIdle");
    EXPECT_NEAR(anim.state_time(), 1.0f / 60.0f, 1e-6f);
    EXPECT_NEAR(hint.transform.local_scale().x, 1.0f, 0.01f);  // one tick into its pulse
    EXPECT_FLOAT_EQ(mom.transform.local_position().x, 4.0f);
    EXPECT_NEAR(y(), 0.0f, 0.01f);
}

TEST_F(Animators, EventsCallEveryHandlerOnceAtTheirTimeInEachPass) {
    Handlers& a = mom.add<Handlers>();
    Handlers& b = mom.add<Handlers>();
    anim.add_state("UnicornDrum", {.tracks = {wiggle(5.0f, 1.0f)},
                                   .events = {{0.0f, "StartScene"}, {0.5f, "afterDrum"}}});
    h.tick();
    EXPECT_EQ(a.count("StartScene"), 1);  // at the start of the first pass
    h.seconds(0.45f);
    EXPECT_EQ(a.count("afterDrum"), 0);
    h.seconds(0.1f);
    EXPECT_EQ(a.count("afterDrum"), 1);
    EXPECT_EQ(b.count("afterDrum"), 1);
    h.seconds(0.9f);
    EXPECT_EQ(a.count("afterDrum"), 1);
    EXPECT_EQ(a.count("StartScene"), 2);
    h.seconds(0.1f);
    EXPECT_EQ(a.count("afterDrum"), 2);

    // A long tick runs every pass it covers: 1.57 s -> 3.07 s crosses 2.0, 2.5 and 3.0.
    h.engine().tick(1.5);
    EXPECT_EQ(a.count("afterDrum"), 3);
    EXPECT_EQ(a.count("StartScene"), 4);
}

TEST_F(Animators, AHandlerThatSwitchesStateEndsTheOldClipsEvents) {
    Handlers& handlers = mom.add<Handlers>();
    anim.add_state("UnicornDrum",
                   {.events = {{0.2f, "afterDrum"}, {0.2f, "SpoonOut"}}, .loop = false});
    anim.add_state("UnicornIdle", {.tracks = {bob(0.1f, 1.0f)}});
    handlers.on_call = [&] { anim.play("UnicornIdle"); };
    h.tick();
    h.seconds(0.5f);
    EXPECT_EQ(handlers.calls, std::vector<std::string>{"afterDrum"});
    EXPECT_EQ(anim.current_state(), "UnicornIdle");
}

TEST_F(Animators, EachChannelDrivesItsProperty) {
    mom.transform.set_local_scale({2.0f, 2.0f, 1.0f});
    auto& face = mom.add<SpriteRenderer>(Sprite{"mom/face"});
    Object& eyes = h.engine().create_persistent("Eyes");
    eyes.set_parent(&mom);
    anim.add_state("Squash", {.tracks = {squash({1.1f, 0.9f}, 1.0f)}});
    anim.add_state("Fade", {.tracks = {fade(1.0f, 0.0f, 1.0f)}, .loop = false});
    anim.add_state("Swap",
                   {.tracks = {swap({Sprite{"bird/1"}, Sprite{"bird/closed_eye1"}}, 0.5f)}});
    anim.add_state("Blink", {.tracks = {blink("Eyes", 0.8f, 0.2f)}});
    anim.add_state("Spin", {.tracks = {rotate(360.0f, 1.0f)}});
    h.tick();

    h.seconds(0.5f - 1.0f / 60.0f);  // the peak of the squash, on the start scale
    EXPECT_NEAR(mom.transform.local_scale().x, 2.2f, 1e-3f);
    EXPECT_NEAR(mom.transform.local_scale().y, 1.8f, 1e-3f);

    anim.play("Fade");
    h.seconds(0.5f);
    EXPECT_NEAR(face.color.a, 0.5f, 0.02f);
    h.seconds(0.6f);
    EXPECT_EQ(face.color.a, 0.0f);

    anim.play("Swap");  // leaving the fade puts the alpha back
    EXPECT_EQ(face.color.a, 1.0f);
    h.tick();
    EXPECT_EQ(face.sprite.path, "bird/1");
    h.seconds(0.5f);
    EXPECT_EQ(face.sprite.path, "bird/closed_eye1");

    anim.play("Blink");
    EXPECT_EQ(face.sprite.path, "mom/face");
    h.seconds(0.85f);
    EXPECT_FALSE(eyes.active_self());
    h.seconds(0.2f);
    EXPECT_TRUE(eyes.active_self());

    anim.play("Spin");
    h.seconds(0.25f);
    EXPECT_NEAR(mom.transform.local_rotation(), 90.0f, 1.0f);
}

TEST_F(Animators, RunsBesideAnotherMoverAndHoldsAtTimeScaleZero) {
    // Stands in for a tween moving the object while the animator bobs it.
    struct Mover : Behaviour {
        void update() override {
            Vec3 p = object().transform.local_position();
            object().transform.set_local_position({p.x + 0.01f, p.y, p.z});
        }
    };
    mom.add<Mover>();
    anim.add_state("MomIdle", {.tracks = {bob(0.5f, 1.0f)}, .events = {{0.9f, "StartScene"}}});
    Handlers& handlers = mom.add<Handlers>();
    h.tick(30);
    EXPECT_NEAR(mom.transform.local_position().x, 0.3f, 1e-4f);
    EXPECT_NEAR(y(), 0.5f, 1e-4f);

    h.engine().time().set_time_scale(0.0f);
    const float t = anim.state_time();
    const float held = y();
    h.seconds(1.0f);
    EXPECT_EQ(anim.state_time(), t);
    EXPECT_EQ(y(), held);
    EXPECT_EQ(handlers.count("StartScene"), 0);
}

TEST_F(Animators, MissingStatesHandlersAndTargetsAreContentErrors) {
    for (const char* what :
         {"animator on \"Mom\" has no state \"MomIdel\"",
          "animation event \"LoadMe\" of state \"MomIdle\" on \"Mom\" has no handler",
          "animator on \"Mom\" has no transition on trigger \"nothing\"",
          "animator on \"Mom\", state \"Blink\": no child \"NoEyes\""})
        h.expect_content_error(what);
    Log& log = h.engine().log();
    anim.add_state("MomIdle", {.tracks = {bob(0.5f, 1.0f)}, .events = {{0.1f, "LoadMe"}}});
    anim.add_state("Blink", {.tracks = {blink("NoEyes", 0.5f, 0.5f)}});
    h.tick();

    anim.play("MomIdel");
    EXPECT_EQ(log.content_errors(), 1);
    EXPECT_EQ(anim.current_state(), "MomIdle");  // nothing changed

    h.seconds(0.2f);  // "LoadMe" has no handler on the object
    EXPECT_EQ(log.content_errors(), 2);
    EXPECT_TRUE(
        h.logged("content error: animation event \"LoadMe\" of state \"MomIdle\" on "
                 "\"Mom\" has no handler"));

    anim.set_trigger("nothing");
    EXPECT_EQ(log.content_errors(), 3);
    anim.play("Blink");
    EXPECT_EQ(log.content_errors(), 4);
    h.seconds(1.0f);  // the other tracks and the animator go on
    EXPECT_EQ(log.content_errors(), 4);
}

}  // namespace
}  // namespace nestling
