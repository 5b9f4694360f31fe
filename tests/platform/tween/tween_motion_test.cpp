// Jumps and shakes: their paths and where they end.
#include <gtest/gtest.h>

#include <cmath>

#include "tween_fixture.h"

namespace nestling {
namespace {

TEST_F(TweenTest, JumpArcsOverTheMoveAndLandsExactlyOnTheEnd) {
    obj.transform.set_local_position({1.0f, 0.5f, 0.0f});
    const Vec3 end{5.0f, 1.5f, 2.0f};
    // Each of the two hops takes half of the 1 s move, and its height is added to the straight
    // line from start to end. At tick 15 the line is a quarter done, at y = 0.5 + 0.25 = 0.75, and
    // the hop adds its full 2.
    tweens.jump_local(obj, end, 2.0f, 2, 1.0f).ease(Ease::Linear);
    ticks(15);  // top of the first hop
    Vec3 p = obj.transform.local_position();
    EXPECT_NEAR(p.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.75f + 2.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.5f, 1e-4f);
    ticks(15);  // between the hops: on the straight line
    p = obj.transform.local_position();
    EXPECT_NEAR(p.y, 1.0f, 1e-3f);
    // At tick 37 the straight line alone has only reached y of about 1.12, so a value above 2 must
    // come from the second hop.
    ticks(7);
    EXPECT_GT(obj.transform.local_position().y, 1.0f + 1.0f);  // well into the second hop
    ticks(23);
    EXPECT_EQ(obj.transform.local_position(), end);
}

TEST_F(TweenTest, RelativeJumpEndsAtStartPlusOffset) {
    obj.transform.set_local_position({1.0f, 2.0f, 0.0f});
    // The offset is added to the start, so y ends at 2 + 3 = 5 whatever the hop height.
    tweens.jump_local(obj, {0.0f, 3.0f, 0.0f}, 0.125f, 1, 0.5f).relative();
    ticks(30);
    EXPECT_EQ(obj.transform.local_position(), (Vec3{1.0f, 5.0f, 0.0f}));
}

TEST_F(TweenTest, ShakeSwingsWithinItsStrengthAndEndsWhereItBegan) {
    // A start away from the origin shows that the shake swings around the object's own position,
    // and the exact comparison at the end allows no leftover offset.
    const Vec3 start{3.0f, -2.0f, 1.0f};
    obj.transform.set_local_position(start);
    bool done = false;
    tweens.shake_local(obj, 0.4f, {.strength = 1.0f, .vibrato = 10, .randomness = 70.0f})
        .ease(Ease::Linear)
        .on_complete([&] { done = true; });
    float farthest = 0.0f;
    // 0.4 s is 24 ticks, so this loop stops one short and the next single tick must complete the
    // shake.
    for (int i = 0; i < 23; ++i) {
        e.tick();
        const Vec3 p = obj.transform.local_position();
        EXPECT_EQ(p.z, start.z);
        farthest = std::max(farthest, std::hypot(p.x - start.x, p.y - start.y));
    }
    EXPECT_GT(farthest, 0.3f);
    EXPECT_LE(farthest, 1.0f + 1e-5f);
    EXPECT_FALSE(done);
    e.tick();
    EXPECT_TRUE(done);
    EXPECT_EQ(obj.transform.local_position(), start);
}

TEST_F(TweenTest, ShakeFadesOutAndSnaps) {
    // Fading out, the swings shrink: the last quarter stays within half the strength.
    tweens.shake_local(obj, 2.0f, {.strength = 8.0f, .vibrato = 10, .snap = true})
        .ease(Ease::Linear);
    // The object starts at the origin, so its position is the swing itself. The 120 ticks cover
    // the whole 2 s, with `early` taken from the first quarter and `late` from the last.
    float early = 0.0f, late = 0.0f;
    for (int i = 0; i < 120; ++i) {
        e.tick();
        const Vec3 p = obj.transform.local_position();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        const float r = std::hypot(p.x, p.y);
        if (i < 30) early = std::max(early, r);
        if (i >= 90) late = std::max(late, r);
    }
    EXPECT_GT(early, 4.0f);
    // Rounding moves each axis by at most 0.5, which lengthens a swing by at most about 0.71, so a
    // margin of 1 is enough.
    EXPECT_LE(late, 4.0f + 1.0f);  // + rounding
    EXPECT_EQ(obj.transform.local_position(), Vec3{});
}

TEST(TweenShake, TheSameSeedShakesTheSameWay) {
    // A new engine for each call leaves the seed as the only difference between two paths.
    auto path = [](std::uint64_t seed) {
        Engine e(seed);
        Object& o = e.create_persistent("o");
        e.tweens().shake_local(o, 1.0f);
        std::vector<Vec3> out;
        for (int i = 0; i < 30; ++i) {
            e.tick();
            out.push_back(o.transform.local_position());
        }
        return out;
    };
    EXPECT_EQ(path(7), path(7));
    EXPECT_NE(path(7), path(8));
}

TEST_F(TweenTest, ForeverYoyoShakeKeepsReturningToTheStart) {
    tweens.shake_local(obj, 0.4f, {.strength = 1.0f, .vibrato = 10, .randomness = 70.0f})
        .loops(-1, Loop::Yoyo);
    ticks(24);  // end of the first swing out: back at the start
    EXPECT_LT(std::hypot(x(), obj.transform.local_position().y), 1e-5f);
    // Halfway back the random path has no known position, so the test asks only that the object is
    // off its start.
    ticks(12);
    EXPECT_GT(std::hypot(x(), obj.transform.local_position().y), 0.0f);
    ticks(12);  // end of the way back
    EXPECT_LT(std::hypot(x(), obj.transform.local_position().y), 1e-5f);
}

}  // namespace
}  // namespace nestling
