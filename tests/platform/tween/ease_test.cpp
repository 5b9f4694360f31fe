/*
 * Checks the easing function ease(curve, t) from three sides: its ends, single known values, and
 * how the curves of a family relate. The first and last walk constant tables of curves, so a curve
 * missing from a table is passed over without any failure. The family check compares curves only
 * with each other and would miss an error shared by all three, which is why the known values are
 * needed beside it.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nestling {
namespace {

constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

struct Family {
    const char* name;
    Ease in, out, in_out;
    bool in_out_from_in;  // Back and Elastic shape their InOut with constants of its own
};

constexpr Family kFamilies[] = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease c : kAll) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(ease(c, 0.0f), 0.0f);
        EXPECT_EQ(ease(c, 1.0f), 1.0f);
        EXPECT_EQ(ease(c, -0.5f), 0.0f);
        EXPECT_EQ(ease(c, 1.5f), 1.0f);
        // Close to the ends the curves approach them (no jump at the clamp beyond Expo's
        // standard step of 2^-10).
        EXPECT_NEAR(ease(c, 1e-6f), 0.0f, 2e-3f);
        // The circular curves come closest to the tolerance: InCirc is about 0.0014 short of 1
        // here, because its slope grows without bound towards the end.
        EXPECT_NEAR(ease(c, 1.0f - 1e-6f), 1.0f, 2e-3f);
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease curve;
        float t, expected;
    };
    // Results may leave the range 0 to 1: OutBack gives 1.0877 at half time, InBack -0.0877, and
    // OutElastic reaches 1.25. Code that uses ease() must not count on a clamped result.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InSine, 0.5f, 0.29289322f},  {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, OutMirrorsInAndInOutJoinsTheTwoHalves) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        for (int i = 1; i < 20; ++i) {
            const float t = static_cast<float>(i) / 20.0f;
            EXPECT_NEAR(ease(f.out, t), 1.0f - ease(f.in, 1.0f - t), 1e-5f) << t;
            // Back and Elastic still get the mirror check above. Between the ends, their InOut
            // curves are checked only at 0.5, in KnownValues.
            if (!f.in_out_from_in) continue;
            // Each half is the In curve at double speed and half height, the second one turned
            // round. For Quad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 =
            // 0.875.
            const float joined =
                t < 0.5f ? ease(f.in, 2.0f * t) / 2.0f : 1.0f - ease(f.in, 2.0f - 2.0f * t) / 2.0f;
            EXPECT_NEAR(ease(f.in_out, t), joined, 1e-5f) << t;
        }
    }
}

}  // namespace
}  // namespace nestling
