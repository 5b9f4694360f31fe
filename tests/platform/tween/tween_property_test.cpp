// Every property kind reaches its target, passes the middle on the way, and leaves the other
// channels of its value alone.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "tween_fixture.h"

namespace nestling {
namespace {

// A child under a moved, scaled parent with a rectangle, so world, local and anchored values
// all differ. Child local (1, 2, 3) is world (12, 4, 3); its anchor (0, 0) sits 100 left and
// 50 below the parent's pivot, so its anchored position is (101, 52, 3).
struct Scene {
    // The engine is declared first because the members below are initialised in order and the
    // objects are created from it. The child carries a sprite, an image and a text, so one scene
    // serves all the cases.
    Engine e;
    Object& parent = e.create_persistent("parent");
    Object& child = e.create_persistent("child");
    SpriteRenderer& sprite = child.add<SpriteRenderer>();
    Image& image = child.add<Image>();
    Text& text = child.add<Text>();

    Scene() {
        // With the parent at x = 10 and scaled by 2, the child's world x is 10 + 2 x 1 = 12 and
        // its y is 2 x 2 = 4. A tween that mixed up world and local values would miss its numbers.
        parent.transform.set_local_position({10.0f, 0.0f, 0.0f});
        parent.transform.set_local_scale({2.0f, 2.0f, 1.0f});
        parent.transform.set_rect({200.0f, 100.0f});
        child.set_parent(&parent, false);
        child.transform.set_rect({50.0f, 50.0f}, {0.0f, 0.0f});
        child.transform.set_local_position({1.0f, 2.0f, 3.0f});
        // The rotation and the fill amount start away from zero, so their cases also show that a
        // tween begins from the value it finds.
        child.transform.set_local_rotation(30.0f);
        image.set_fill_amount(0.25f);
    }
};

using Values = std::vector<float>;
// Both overloads flatten a value into a list of channels, which lets one loop check positions,
// scales and colours alike.
Values of(Vec3 v) { return {v.x, v.y, v.z}; }
Values of(Color c) { return {c.r, c.g, c.b, c.a}; }

// One row of the table: `make` starts a tween on a scene of its own, and `read` returns every
// channel of the value that the tween belongs to. `start` and `end` list all those channels, so
// one that must not change has the same number in both.
struct Case {
    const char* name;
    std::function<TweenHandle(Scene&)> make;  // over 1 s, linear
    std::function<Values(Scene&)> read;
    Values start, end;
};

// The table is built on the first call and kept for the rest of the program, so the reference
// returned stays valid. The readers above it capture nothing and are copied into the rows, so they
// may outlive this call.
const std::vector<Case>& cases() {
    auto pos = [](Scene& s) { return of(s.child.transform.position()); };
    auto local = [](Scene& s) { return of(s.child.transform.local_position()); };
    auto anchored = [](Scene& s) { return of(s.child.transform.anchored_position()); };
    auto scale = [](Scene& s) { return of(s.child.transform.local_scale()); };
    static const std::vector<Case> all = {
        {"move",
         [](Scene& s) {
             // The target is in world units: under this parent it means a local position of ((14 -
             // 10) / 2, 6 / 2, 5) = (2, 3, 5).
             return s.e.tweens().move(s.child, {14, 6, 5}, 1);
         },
         pos,
         {12, 4, 3},
         {14, 6, 5}},
        {"move_x",
         [](Scene& s) { return s.e.tweens().move_x(s.child, 20, 1); },
         pos,
         {12, 4, 3},
         {20, 4, 3}},
        {"move_y",
         [](Scene& s) { return s.e.tweens().move_y(s.child, 0, 1); },
         pos,
         {12, 4, 3},
         {12, 0, 3}},
        {"move_z",
         [](Scene& s) { return s.e.tweens().move_z(s.child, -1, 1); },
         pos,
         {12, 4, 3},
         {12, 4, -1}},
        {"move_local",
         [](Scene& s) {
             return s.e.tweens().move_local(s.child, {5, 6, 7}, 1);
         },
         local,
         {1, 2, 3},
         {5, 6, 7}},
        {"move_local_x",
         [](Scene& s) { return s.e.tweens().move_local_x(s.child, -3, 1); },
         local,
         {1, 2, 3},
         {-3, 2, 3}},
        {"move_local_y",
         [](Scene& s) { return s.e.tweens().move_local_y(s.child, 8, 1); },
         local,
         {1, 2, 3},
         {1, 8, 3}},
        {"move_local_z",
         [](Scene& s) { return s.e.tweens().move_local_z(s.child, 0, 1); },
         local,
         {1, 2, 3},
         {1, 2, 0}},
        {"move_anchored",
         [](Scene& s) {
             // The anchored target (1, 2, 3) has the same numbers as the child's local start, so a
             // tween that took it for a local position would not move at all.
             return s.e.tweens().move_anchored(s.child, {1, 2, 3}, 1);
         },
         anchored,
         {101, 52, 3},
         {1, 2, 3}},
        {"move_anchored_x",
         [](Scene& s) { return s.e.tweens().move_anchored_x(s.child, 61, 1); },
         anchored,
         {101, 52, 3},
         {61, 52, 3}},
        {"move_anchored_y",
         [](Scene& s) { return s.e.tweens().move_anchored_y(s.child, 0, 1); },
         anchored,
         {101, 52, 3},
         {101, 0, 3}},
        {"move_anchored_z",
         [](Scene& s) { return s.e.tweens().move_anchored_z(s.child, 9, 1); },
         anchored,
         {101, 52, 3},
         {101, 52, 9}},
        {"scale_local",
         [](Scene& s) {
             // A target of 0 on one axis checks that a scale can shrink to nothing, passing 0.5 on
             // the way.
             return s.e.tweens().scale_local(s.child, {3, 0, 2}, 1);
         },
         scale,
         {1, 1, 1},
         {3, 0, 2}},
        {"scale_local_x",
         [](Scene& s) { return s.e.tweens().scale_local_x(s.child, 2, 1); },
         scale,
         {1, 1, 1},
         {2, 1, 1}},
        {"scale_local_y",
         [](Scene& s) { return s.e.tweens().scale_local_y(s.child, 0, 1); },
         scale,
         {1, 1, 1},
         {1, 0, 1}},
        {"scale_local_z",
         [](Scene& s) { return s.e.tweens().scale_local_z(s.child, 5, 1); },
         scale,
         {1, 1, 1},
         {1, 1, 5}},
        {"rotate_local",
         [](Scene& s) { return s.e.tweens().rotate_local(s.child, -60, 1); },
         [](Scene& s) { return Values{s.child.transform.local_rotation()}; },
         {30},
         {-60}},
        {"sprite colour",
         [](Scene& s) {
             // Alpha is tweened along with the other three channels here, while the fade rows
             // below must leave red, green and blue as they were.
             return s.e.tweens().color(s.sprite, {0, 0.5f, 1, 0}, 1);
         },
         [](Scene& s) { return of(s.sprite.color); },
         {1, 1, 1, 1},
         {0, 0.5f, 1, 0}},
        {"image colour",
         [](Scene& s) {
             return s.e.tweens().color(s.image, {0, 0, 0, 0.5f}, 1);
         },
         [](Scene& s) { return of(s.image.color); },
         {1, 1, 1, 1},
         {0, 0, 0, 0.5f}},
        {"text colour",
         [](Scene& s) {
             // The text starts from its own default colour, not white. Blue has the same start and
             // target, 0.25, and so must hold still while the other channels move.
             return s.e.tweens().color(s.text, {1, 0, 0.25f, 0}, 1);
         },
         [](Scene& s) { return of(s.text.color); },
         {0.2f, 0.2f, 0.25f, 1},
         {1, 0, 0.25f, 0}},
        {"sprite fade",
         [](Scene& s) { return s.e.tweens().fade(s.sprite, 0, 1); },
         [](Scene& s) { return of(s.sprite.color); },
         {1, 1, 1, 1},
         {1, 1, 1, 0}},
        {"image fade",
         [](Scene& s) { return s.e.tweens().fade(s.image, 0.5f, 1); },
         [](Scene& s) { return of(s.image.color); },
         {1, 1, 1, 1},
         {1, 1, 1, 0.5f}},
        {"text fade",
         [](Scene& s) { return s.e.tweens().fade(&s.text, 0, 1); },
         [](Scene& s) { return of(s.text.color); },
         {0.2f, 0.2f, 0.25f, 1},
         {0.2f, 0.2f, 0.25f, 0}},
        {"fill",
         [](Scene& s) { return s.e.tweens().fill(s.image, 0.75f, 1); },
         [](Scene& s) { return Values{s.image.fill_amount()}; },
         {0.25f},
         {0.75f}},
    };
    return all;
}

TEST(TweenProperty, EveryKindPassesTheMiddleAndEndsOnItsTarget) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // A new scene for each row keeps one tween's result out of the next row's start values.
        Scene s;
        c.make(s).ease(Ease::Linear);
        // Creating the tween must not have written anything yet. This stops the test on a
        // mismatch, because the middle below is worked out from `start`.
        ASSERT_EQ(c.read(s), c.start);
        // 30 ticks are half of the 1 s run. For "move_x" the middle is (12 + 20) / 2 = 16, while
        // y, with 4 at both ends, must still read 4.
        for (int i = 0; i < 30; ++i) s.e.tick();
        const Values mid = c.read(s);
        // The loop below indexes `start` by the channels read, so a difference in size has to stop
        // the test here.
        ASSERT_EQ(mid.size(), c.start.size());
        for (std::size_t k = 0; k < mid.size(); ++k)
            EXPECT_NEAR(mid[k], (c.start[k] + c.end[k]) / 2.0f, 1e-4f) << "channel " << k;
        for (int i = 0; i < 30; ++i) s.e.tick();
        const Values end = c.read(s);
        // World and anchored values are worked out through the parent, so the last bits may differ
        // and the comparison allows for float rounding.
        for (std::size_t k = 0; k < end.size(); ++k)
            EXPECT_FLOAT_EQ(end[k], c.end[k]) << "channel " << k;
    }
}

// Rotations run between the numbers given and held, with no wrapping: the short way only when
// the target lies within 180 degrees.
TEST(TweenProperty, RotationRunsBetweenTheNumbersGiven) {
    struct Case {
        float start, target, middle;
    };
    // From 350 to 10 the middle is (350 + 10) / 2 = 180: the wheel turns back through 340 degrees
    // instead of going 20 forward. From 10 to 370 it makes one full turn.
    const Case cases[] = {
        {0, -90, -45},
        {10, 370, 190},
        {350, 10, 180},
        {-90, 0, -45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Engine e;
        Object& o = e.create_persistent("wheel");
        o.transform.set_local_rotation(c.start);
        e.tweens().rotate_local(o, c.target, 1).ease(Ease::Linear);
        for (int i = 0; i < 30; ++i) e.tick();
        EXPECT_NEAR(o.transform.local_rotation(), c.middle, 1e-3f);
        for (int i = 0; i < 30; ++i) e.tick();
        // The exact comparison also shows that the local rotation is held as given: 370 reads back
        // as 370, not as 10.
        EXPECT_EQ(o.transform.local_rotation(), c.target);
    }
}

// World rotation starts from the sum of the chain's rotations, not its normalised value, so a
// child at -90 in all tweened to 0 turns a quarter, not three.
TEST(TweenProperty, WorldRotationStartsFromTheChainsSum) {
    Engine e;
    Object& parent = e.create_persistent("parent");
    Object& child = e.create_persistent("child");
    child.set_parent(&parent, false);
    // The chain's sum is -120 + 30 = -90, which as a normalised angle would be 270.
    parent.transform.set_local_rotation(-120.0f);
    child.transform.set_local_rotation(30.0f);
    e.tweens().rotate(child, 0.0f, 1).ease(Ease::Linear);
    for (int i = 0; i < 30; ++i) e.tick();
    // Halfway from -90 to 0 is -45, which the world rotation reports as 315. A start from 270
    // would give 135 here.
    EXPECT_NEAR(child.transform.rotation(), 360.0f - 45.0f, 1e-3f);
    for (int i = 0; i < 30; ++i) e.tick();
    EXPECT_NEAR(child.transform.rotation(), 0.0f, 1e-4f);
    // The parent still stands at -120, so the child needs a local rotation of 120 for a world
    // rotation of 0.
    EXPECT_NEAR(child.transform.local_rotation(), 120.0f, 1e-4f);
}

}  // namespace
}  // namespace nestling
