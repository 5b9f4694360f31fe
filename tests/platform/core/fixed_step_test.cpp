// Real frame times to fixed ticks.
#include <gtest/gtest.h>

#include "platform/core/fixed_step.h"

namespace nestling {
namespace {

TEST(FixedStep, RunsWholeTicksAndCarriesTheRest) {
    FixedStep s;
    EXPECT_EQ(s.ticks_due(0.010), 0);
    EXPECT_EQ(s.ticks_due(0.010), 1);  // 20 ms accumulated
    EXPECT_EQ(s.ticks_due(0.030), 2);  // 33.3 ms: two ticks, a little left
    EXPECT_EQ(s.ticks_due(-1.0), 0);   // a clock that went backwards adds nothing
}

TEST(FixedStep, JitteryDisplayAt60HzGetsOneTickPerFrame) {
    FixedStep s;
    int total = 0;
    for (int i = 0; i < 600; ++i) {
        const int n = s.ticks_due(Time::kTick + (i % 2 ? 0.0008 : -0.0008));
        EXPECT_EQ(n, 1) << "frame " << i;
        total += n;
    }
    EXPECT_EQ(total, 600);
}

TEST(FixedStep, ALoopThatRestsUntilTheNextTickGetsOneTickPerWake) {
    FixedStep s;
    EXPECT_EQ(s.ticks_due(0.004), 0);
    for (int i = 0; i < 100; ++i) {
        const double rest = s.until_next_tick();
        ASSERT_GT(rest, 0.0);
        EXPECT_EQ(s.ticks_due(rest), 1) << "wake " << i;
    }
}

TEST(FixedStep, AStallRunsAFewTicksAndDropsTheBacklog) {
    FixedStep s;
    EXPECT_EQ(s.ticks_due(2.0), FixedStep::kMaxTicksPerFrame);
    EXPECT_EQ(s.ticks_due(0.0), 0);
    EXPECT_EQ(s.ticks_due(Time::kTick), 1);
}

}  // namespace
}  // namespace nestling
