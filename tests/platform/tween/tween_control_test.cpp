// Pausing, resuming and killing tweens, and tweens whose target goes away.
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "tween_fixture.h"

namespace nestling {
namespace {

// With 60 ticks to the second, the pause comes at 0.25 s, when x is a quarter of the way and y has
// half its delay left. The 120 paused ticks count towards neither the movement nor the delay,
// while the other object's tween runs to its end.
TEST_F(TweenTest, PauseHoldsAnObjectsTweensAndResumeGoesOnFromThere) {
    Object& other = e.create_persistent("other");
    tweens.move_local_x(obj, 1.0f, 1.0f).ease(Ease::Linear);
    tweens.move_local_y(obj, 1.0f, 0.5f).delay(0.5f).ease(Ease::Linear);
    tweens.move_local_x(other, 1.0f, 1.0f).ease(Ease::Linear);
    ticks(15);
    tweens.pause(obj);
    ticks(120);
    EXPECT_NEAR(x(), 0.25f, 1e-4f);
    EXPECT_EQ(obj.transform.local_position().y, 0.0f);
    EXPECT_EQ(other.transform.local_position().x, 1.0f);
    tweens.resume(obj);
    ticks(15);  // a quarter second of the delay was left
    EXPECT_NEAR(x(), 0.5f, 1e-4f);
    EXPECT_NEAR(obj.transform.local_position().y, 0.0f, 1e-5f);
    ticks(15);
    EXPECT_NEAR(x(), 0.75f, 1e-4f);
    EXPECT_NEAR(obj.transform.local_position().y, 0.5f, 1e-4f);
    ticks(15);
    EXPECT_EQ(obj.transform.local_position(), (Vec3{1.0f, 1.0f, 0.0f}));
}

TEST_F(TweenTest, KillThroughAHandleStopsWhereItIsWithoutCallback) {
    bool done = false;
    TweenHandle h =
        tweens.move_local_x(obj, 1.0f, 1.0f).ease(Ease::Linear).on_complete([&] { done = true; });
    // Both handles refer to the same tween, so killing it through one empties the other as well.
    TweenHandle copy = h;
    ticks(30);
    h.kill();
    EXPECT_FALSE(h);
    EXPECT_FALSE(copy);
    ticks(60);
    EXPECT_NEAR(x(), 0.5f, 1e-4f);
    EXPECT_FALSE(done);
    h.kill();  // an empty handle does nothing
    h.delay(1.0f).ease(Ease::InBack);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsBack) {
    struct Case {
        const char* name;
        int loops;
        Loop loop;
        float delay;
        float end;
    };
    // A completing kill goes to where the last loop would end: two yoyo loops finish back at 0. An
    // endless tween has no last loop and takes the end of a forward pass, and one still in its
    // delay jumps straight to its target.
    const Case cases[] = {
        {"once", 1, Loop::Restart, 0.0f, 1.0f},
        {"even yoyo", 2, Loop::Yoyo, 0.0f, 0.0f},
        {"forever", -1, Loop::Yoyo, 0.0f, 1.0f},
        {"still in its delay", 1, Loop::Restart, 5.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must start from x = 0, since the one before may have left the object at 1 and
        // the yoyo returns to where it began.
        obj.transform.set_local_position({});
        int done = 0;
        tweens.move_local_x(obj, 1.0f, 1.0f).loops(c.loops, c.loop).delay(c.delay).on_complete([&] {
            ++done;
        });
        ticks(10);
        tweens.kill(obj, true);
        EXPECT_EQ(x(), c.end);
        EXPECT_EQ(done, 1);
        ticks(10);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(x(), c.end);
    }
}

TEST_F(TweenTest, KillingFromInsideACompletionCallbackIsSafe) {
    Object& other = e.create_persistent("other");
    int later_done = 0;
    TweenHandle first;
    TweenHandle later;
    // The callback captures both handles by reference, so they are declared first and filled in
    // before any tick runs. Both half-second tweens end at tick 30, and this one was created
    // first, so its callback can still kill the other before that one completes.
    first = tweens.move_local_x(obj, 1.0f, 0.5f).on_complete([&] {
        first.kill();            // itself, already done
        later.kill();            // one further on in this very phase
        tweens.kill(other);      // all of another object
        tweens.kill(obj, true);  // all of its own object, completing them
    });
    later = tweens.move_local_y(obj, 1.0f, 0.5f).on_complete([&] { ++later_done; });
    TweenHandle others = tweens.move_local_x(other, 1.0f, 0.5f);
    // At 2 s this tween is only a quarter done when the callback runs, so a scale of exactly 3 can
    // only come from the completing kill.
    TweenHandle own = tweens.scale_local_x(obj, 3.0f, 2.0f).on_complete([&] { ++later_done; });
    ticks(30);
    EXPECT_EQ(x(), 1.0f);
    EXPECT_FALSE(later);
    EXPECT_FALSE(others);
    EXPECT_FALSE(own);
    EXPECT_EQ(obj.transform.local_scale().x, 3.0f);  // completed by the kill
    EXPECT_EQ(later_done, 1);                        // the scale's callback, not the killed y
    ticks(60);
    EXPECT_EQ(later_done, 1);
}

TEST_F(TweenTest, ACallbackKillingTheChainItStartsEndsIt) {
    int steps = 0;
    tweens.move_local_x(obj, 1.0f, 0.1f).on_complete([&] {
        ++steps;
        tweens.move_local_x(obj, 2.0f, 0.1f).on_complete([&] { ++steps; });
        tweens.kill(obj);
    });
    // One tick of a whole second leaves time over after the first 0.1 s, which the chained tween
    // could use to finish as well. The kill has to take it out before that.
    e.tick(1.0);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(x(), 1.0f);
}

TEST_F(TweenTest, DestroyedTargetsAreDroppedSilently) {
    Object& doomed = e.create_persistent("doomed");
    // The sprite is destroyed while its object lives on, so only the fade may end. The move on
    // that same object has to complete, and it makes the single callback counted below.
    SpriteRenderer& sprite = obj.add<SpriteRenderer>();
    int done = 0;
    TweenHandle move = tweens.move_local_x(doomed, 1.0f, 0.5f).on_complete([&] { ++done; });
    TweenHandle fade = tweens.fade(sprite, 0.0f, 0.5f).on_complete([&] { ++done; });
    TweenHandle kept = tweens.move_local_x(obj, 1.0f, 0.5f).on_complete([&] { ++done; });
    ticks(5);
    doomed.destroy();
    sprite.destroy();
    // The handles are read only after a tick, so the test does not require them to empty within
    // destroy() itself.
    ticks(1);
    EXPECT_FALSE(move);
    EXPECT_FALSE(fade);
    EXPECT_TRUE(kept);
    ticks(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(x(), 1.0f);
}

TEST_F(TweenTest, AMissingTargetMakesAnEmptyHandle) {
    Object* missing = e.try_find("nothing");
    SpriteRenderer* no_sprite = obj.get<SpriteRenderer>();
    // A null pointer and an empty Ref are both accepted as targets. Settings such as delay() can
    // still be chained on the empty handle, so callers need no check first.
    EXPECT_FALSE(tweens.move_local(missing, {1, 1, 1}, 1.0f).delay(1.0f));
    EXPECT_FALSE(tweens.fade(no_sprite, 0.0f, 1.0f));
    EXPECT_FALSE(tweens.move(Ref<Object>(), {1, 1, 1}, 1.0f));
    ticks(5);
}

TEST_F(TweenTest, LoadingASceneEndsItsTweensButNotThePersistentOnes) {
    bool scene_done = false;
    e.scenes().add_to_build("A", [&](Scene& s) {
        Object& toy = s.create("toy");
        e.tweens().move_local_x(toy, 1.0f, 0.5f).on_complete([&] { scene_done = true; });
    });
    e.scenes().add_to_build("B", [](Scene&) {});
    e.scenes().load("A");
    e.tick();
    tweens.move_local_x(obj, 1.0f, 1.0f);
    ticks(5);
    e.scenes().load("B");
    // The toy's tween needs 30 ticks and had run only a few, so it would complete well within
    // these 60 if loading B had left it alive.
    ticks(60);
    EXPECT_FALSE(scene_done);
    EXPECT_EQ(x(), 1.0f);
}

TEST(TweenHandle, ReadsEmptyOnceTheEngineIsGone) {
    TweenHandle h;
    {
        // The inner block destroys the engine while the handle outlives it. Testing or killing the
        // handle afterwards must therefore not reach into the engine's tweens.
        Engine e;
        h = e.tweens().move_local_x(e.create_persistent("o"), 1.0f, 1.0f);
        EXPECT_TRUE(h);
    }
    EXPECT_FALSE(h);
    h.kill();
}

}  // namespace
}  // namespace nestling
