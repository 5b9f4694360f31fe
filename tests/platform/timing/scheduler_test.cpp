// Timed sequences and delayed calls: when they resume, and that they end with their owner.
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "support/harness.h"

namespace nestling {
namespace {

// The loop in every() has no exit, so it runs until its owner stops it, is deactivated or goes
// away. The tests read all their timing from the ticks it logs.
struct Steps : Behaviour {
    std::vector<std::uint64_t> resumed_at;  // tick counts
    Routine every(float s, bool real = false) {
        for (;;) {
            co_await (real ? wait_realtime(s) : wait(s));
            resumed_at.push_back(engine().time().tick_count());
        }
    }
};

struct Timing : ::testing::Test {
    testing::Harness h;
    Object* o = nullptr;
    Steps* steps = nullptr;
    void SetUp() override {
        h.add_scene("S", [this](Scene& s) {
            o = &s.create("o");
            steps = &o->add<Steps>();
        });
        h.open("S");
    }
    std::uint64_t now() { return h.engine().time().tick_count(); }
};

TEST_F(Timing, WaitsQuantiseToTicks) {
    struct Case {
        float seconds;
        bool real;
        std::uint64_t ticks_between;
    };
    // Each wait is rounded up to whole ticks of 1/60 s and takes at least one, so even 0 s holds
    // until the next tick. Rounding starts afresh at each wait: 0.022 s takes 2 ticks and three in
    // a row take 6, though 0.066 s at once would fit in 4.
    for (const Case c : {Case{0.01f, false, 1}, Case{0.0f, false, 1}, Case{1.0f / 60.0f, false, 1},
                         Case{0.022f, true, 2}, Case{0.1f, false, 6}, Case{0.5f, false, 30}}) {
        steps->stop_all_routines();
        steps->resumed_at.clear();
        const std::uint64_t t0 = now();
        steps->start_routine(steps->every(c.seconds, c.real));
        h.tick(static_cast<int>(c.ticks_between * 3));
        ASSERT_EQ(steps->resumed_at.size(), 3u) << c.seconds;
        EXPECT_EQ(steps->resumed_at[0], t0 + c.ticks_between) << c.seconds;
        EXPECT_EQ(steps->resumed_at[2], t0 + 3 * c.ticks_between) << c.seconds;
    }
}

TEST_F(Timing, TimeScaleZeroHoldsScaledWaitsOnly) {
    steps->start_routine(steps->every(0.1f));
    // A second Steps on the same object keeps its own log. One real second is 60 ticks and each
    // wait takes 6, hence 10 resumes.
    Steps& real = o->add<Steps>();
    real.start_routine(real.every(0.1f, true));
    h.engine().time().set_time_scale(0.0f);
    h.seconds(1.0f);
    EXPECT_TRUE(steps->resumed_at.empty());
    EXPECT_EQ(real.resumed_at.size(), 10u);
}

TEST_F(Timing, SequencesAndCallsEndWithTheirOwner) {
    for (const char* how :
         {"deactivate", "destroy object", "destroy behaviour", "stop all", "unload"}) {
        SCOPED_TRACE(how);
        // Earlier passes destroy what o and steps point at. Opening S again runs the builder,
        // which sets both anew.
        h.open("S");
        int calls = 0;
        steps->start_routine(steps->every(0.05f));
        steps->invoke_after(0.05f, [&] { ++calls; });
        const std::string w = how;
        if (w == "deactivate") o->set_active(false);
        if (w == "destroy object") o->destroy();
        if (w == "destroy behaviour") steps->destroy();
        if (w == "stop all") {
            steps->stop_all_routines();
            steps->cancel_invokes();
        }
        if (w == "unload") {
            h.add_scene("Empty", [](Scene&) {});
            h.open("Empty");
        }
        // After the unload steps points at a component that is gone, so it must not be used even
        // to get a Ref. The empty one skips the check below.
        Ref<Component> r = w == "unload" ? Ref<Component>() : steps->ref<Component>();
        h.seconds(0.5f);
        EXPECT_EQ(calls, 0);
        if (r) {
            EXPECT_TRUE(steps->resumed_at.empty());
        }
        EXPECT_EQ(h.engine().scheduler().pending(), 0u);
    }
}

// Disabling the behaviour, unlike deactivating its object, ends neither: in 36 ticks the call
// comes once and the routine resumes every 6th tick.
TEST_F(Timing, DelayedCallSurvivesDisablingItsBehaviour) {
    int calls = 0;
    steps->invoke_after(0.5f, [&] { ++calls; });
    steps->start_routine(steps->every(0.1f));
    steps->set_enabled(false);
    h.seconds(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(steps->resumed_at.size(), 6u);
}

TEST_F(Timing, ARoutineMayStopItselfAndStartOthers) {
    struct Self : Behaviour {
        int after_stop = 0, child_steps = 0;
        Routine child() {
            for (;;) {
                co_await next_tick();
                ++child_steps;
            }
        }
        Routine run() {
            co_await next_tick();
            stop_all_routines();
            // The child must start after stop_all_routines(), which would end it too. Started in
            // tick 1, it resumes in ticks 2, 3 and 4, hence 3 child steps.
            start_routine(child());
            ++after_stop;  // the current step finishes; the routine never resumes
            co_await next_tick();
            ++after_stop;
        }
    };
    Self& s = o->add<Self>();
    s.start_routine(s.run());
    h.tick(4);
    EXPECT_EQ(s.after_stop, 1);
    EXPECT_EQ(s.child_steps, 3);
}

}  // namespace
}  // namespace nestling
