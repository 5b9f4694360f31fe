// When tweens start, how they spend time, loop, and chain within one tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.h"

namespace nestling {
namespace {

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    // No ease is set, so the default applies: halfway through, ease-out quad gives 1 - (1 - 0.5)^2
    // = 0.75.
    tweens.move_local_x(obj, 1.0f, 1.0f);
    ticks(30);
    EXPECT_NEAR(x(), 0.75f, 1e-4f);
}

TEST_F(TweenTest, ATweenOfNTicksCompletesOnTheNthTick) {
    struct Case {
        float duration;
        int ticks;
    };
    // The tick count is 60 x duration, except that a duration of 0 still takes one tick. The long
    // rows would show time drifting as it adds up, since one tick gained or lost over 3600 fails
    // the test.
    for (const Case c : {Case{0.5f, 30}, Case{0.2f, 12}, Case{1.0f, 60}, Case{10.0f, 600},
                         Case{60.0f, 3600}, Case{1.0f / 60.0f, 1}, Case{0.0f, 1}}) {
        SCOPED_TRACE(c.duration);
        int done = 0;
        TweenHandle h = tweens.move_local_x(obj, 1.0f, c.duration).on_complete([&] { ++done; });
        // For the one-tick rows this runs no tick at all, so the checks below show that creating a
        // tween does not complete it on the spot.
        ticks(c.ticks - 1);
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(h);
        ticks(1);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(h);
        EXPECT_EQ(x(), 1.0f);
        // Further ticks must not call the callback a second time.
        ticks(5);
        EXPECT_EQ(done, 1);
        // All the rows share one object, so it goes back to 0; otherwise the next tween would
        // start on its target and the check of x would prove nothing.
        obj.transform.set_local_position({});
    }
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    tweens.move_local_x(obj, 10.0f, 1.0f).delay(0.5f).ease(Ease::Linear);
    ticks(15);
    EXPECT_EQ(x(), 0.0f);  // waiting: nothing written yet
    obj.transform.set_local_position({6.0f, 0.0f, 0.0f});
    ticks(15 + 30);
    EXPECT_NEAR(x(), 8.0f, 1e-3f);  // halfway from 6, where it was when the delay ended
    ticks(30);
    EXPECT_EQ(x(), 10.0f);
}

TEST_F(TweenTest, RelativeTargetIsAnOffsetFromTheStartValue) {
    obj.transform.set_local_position({4.0f, 0.0f, 0.0f});
    tweens.move_local_x(obj, 60.0f, 0.5f).relative().delay(0.25f);
    ticks(10);
    // The object is moved during the 15 ticks of delay, so the offset counts from 5 and the end is
    // 65, not 64.
    obj.transform.set_local_position({5.0f, 0.0f, 0.0f});
    ticks(60);
    EXPECT_EQ(x(), 65.0f);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    struct Case {
        const char* name;
        // The last number passed in these rows is a speed, because `speed_based()` is called on
        // the returned handle before the first tick.
        TweenHandle (*make)(Tweens&, Object&);
        int ticks;  // ceil(60 x distance / speed)
    };
    // 90 degrees at 70 per second take 77.1 ticks, rounded up to 78. The move is sqrt(9 + 16) = 5
    // units long, which takes 1 s, and the relative turn measures its offset: 15 / 45 s is 20
    // ticks.
    const Case cases[] = {
        {"wheel at 70 degrees per second",
         [](Tweens& t, Object& o) { return t.rotate_local(o, -90.0f, 70.0f); }, 78},
        {"3-4-5 move at 5 units per second",
         [](Tweens& t, Object& o) {
             return t.move_local(o, {3.0f, 4.0f, 0.0f}, 5.0f);
         },
         60},
        {"relative 15 at 45 per second",
         [](Tweens& t, Object& o) { return t.rotate_local(o, 15.0f, 45.0f).relative(); }, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        Object& o = e.create_persistent("o");
        TweenHandle h = c.make(e.tweens(), o).speed_based();
        for (int i = 0; i + 1 < c.ticks; ++i) e.tick();
        EXPECT_TRUE(h);
        e.tick();
        EXPECT_FALSE(h);
    }
}

TEST_F(TweenTest, LoopsEndWhereTheirCountSays) {
    struct Case {
        Loop loop;
        int count;
        float end;
    };
    // A yoyo ends on the target after an odd count and back at the start after an even one; a
    // restart ends on the target either way.
    const Case cases[] = {
        {Loop::Yoyo, 1, 1.0f}, {Loop::Yoyo, 2, 0.0f},    {Loop::Yoyo, 3, 1.0f},
        {Loop::Yoyo, 5, 1.0f}, {Loop::Restart, 3, 1.0f}, {Loop::Restart, 2, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + (c.loop == Loop::Yoyo ? " yoyo" : " restart"));
        obj.transform.set_local_position({});
        int done = 0;
        tweens.move_local_x(obj, 1.0f, 0.5f).loops(c.count, c.loop).on_complete([&] { ++done; });
        ticks(30 * c.count - 1);
        EXPECT_EQ(done, 0);
        ticks(1);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(x(), c.end);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEasedCurveBackwards) {
    tweens.move_local_x(obj, 1.0f, 1.0f).loops(2, Loop::Yoyo);  // ease-out quad
    // A quarter in, the curve is at 1 - 0.75^2 = 0.4375. Tick 75 is a quarter into the way back,
    // where the curve is read at 0.75: 1 - 0.25^2 = 0.9375.
    ticks(15);
    EXPECT_NEAR(x(), 0.4375f, 1e-4f);  // forward, a quarter in
    ticks(60);
    // A quarter into the way back the object is where it was three quarters into the way out,
    // not at 1 - 0.4375.
    EXPECT_NEAR(x(), 0.9375f, 1e-4f);
}

TEST_F(TweenTest, RestartLoopsFromTheStartAndForeverNeverCompletes) {
    bool done = false;
    TweenHandle h =
        tweens.rotate_local(obj, -90.0f, 1.0f).ease(Ease::Linear).loops(-1).on_complete([&] {
            done = true;
        });
    // This is 20 whole loops and half of another, so the rotation is halfway to -90.
    ticks(60 * 20 + 30);
    EXPECT_TRUE(h);
    EXPECT_FALSE(done);
    EXPECT_NEAR(obj.transform.local_rotation(), -45.0f, 0.1f);
}

TEST_F(TweenTest, ALongTickCompletesChainedStepsInOrder) {
    std::vector<int> completed;
    TweenHandle last;
    // The callback calls `step` again through the reference, but it copies `i`, because that call
    // of `step` has returned by the time the tween completes.
    std::function<void(int)> step = [&](int i) {
        last = tweens.move_local_x(obj, static_cast<float>(i), 0.2f)
                   .ease(Ease::Linear)
                   .on_complete([&, i] {
                       completed.push_back(i);
                       if (i < 8) step(i + 1);
                   });
    };
    step(1);
    // One tick of 1 s holds five steps of 0.2 s. Each callback starts the next step inside the
    // same tick, and that step must receive the time left over, or only the first would complete.
    e.tick(1.0);
    EXPECT_EQ(completed, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(last);  // the sixth step has just started, from where the fifth ended
    EXPECT_NEAR(x(), 5.0f, 1e-4f);
    e.tick(0.1);
    EXPECT_NEAR(x(), 5.5f, 1e-3f);
}

TEST_F(TweenTest, ALongTickRunsThroughLoops) {
    int done = 0;
    tweens.move_local_x(obj, 1.0f, 0.2f).loops(3).on_complete([&] { ++done; });
    Object& wheel = e.create_persistent("wheel");
    // 1 s is three loops of 0.3 s and 0.1 s more, a third of the way to 90.
    tweens.rotate_local(wheel, 90.0f, 0.3f).loops(-1).ease(Ease::Linear);
    e.tick(1.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(x(), 1.0f);
    EXPECT_NEAR(wheel.transform.local_rotation(), 30.0f, 1e-3f);  // 0.1 s into the fourth turn
}

TEST_F(TweenTest, TimeScaleZeroFreezesAllButUnscaledTweens) {
    Object& bar = e.create_persistent("bar");
    tweens.move_local_x(obj, 1.0f, 1.0f).ease(Ease::Linear);
    tweens.move_local_x(bar, 1.0f, 1.0f).ease(Ease::Linear).unscaled();
    ticks(15);
    e.time().set_time_scale(0.0f);
    // While the scale is 0, `obj` stays at the 15 ticks it has had, and the unscaled `bar` goes on
    // to 45 ticks, or 0.75.
    ticks(30);
    EXPECT_NEAR(x(), 0.25f, 1e-4f);
    EXPECT_NEAR(bar.transform.local_position().x, 0.75f, 1e-4f);
    e.time().set_time_scale(1.0f);
    ticks(15);
    EXPECT_NEAR(x(), 0.5f, 1e-4f);
    EXPECT_EQ(bar.transform.local_position().x, 1.0f);
}

TEST_F(TweenTest, LaterTweenOnOnePropertyWins) {
    // Both tweens keep running and write the same x in each tick. The one created later writes
    // last, so its value is the one seen.
    tweens.move_local_x(obj, 10.0f, 1.0f).ease(Ease::Linear);
    tweens.move_local_x(obj, -10.0f, 0.5f).ease(Ease::Linear);
    ticks(15);
    // The second started in the first tick just after the first one's write, from there.
    const float second_start = 10.0f / 60.0f;
    // The second tween is halfway from about 0.167 to -10, at about -4.92.
    EXPECT_NEAR(x(), (second_start - 10.0f) / 2.0f, 1e-4f);
    ticks(15);
    EXPECT_EQ(x(), -10.0f);
    ticks(30);  // the first one, alone now, carries on from its own start value
    EXPECT_EQ(x(), 10.0f);
}

TEST_F(TweenTest, TweensOfDifferentAxesCompose) {
    // Each tween may write only its own axis; if either put back a whole remembered position, it
    // would undo the other's progress.
    tweens.move_local_x(obj, 2.0f, 0.5f);
    tweens.move_local_y(obj, 3.0f, 0.5f);
    ticks(30);
    EXPECT_EQ(obj.transform.local_position(), (Vec3{2.0f, 3.0f, 0.0f}));
}

}  // namespace
}  // namespace nestling
