// The child's gestures reach the game through the real routing, and a failed play stops for
// good: nothing after the failure runs, however long the ticks go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "autoplay/child.h"
#include "platform/core/behaviour.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "support/harness.h"

namespace nestling {
namespace {

using autoplay::Child;
using autoplay::Play;

// Runs a play on the harness's ticks, as the demo does.
void run(testing::Harness& h, Child& child, Play& play, int ticks) {
    play.begin();
    for (int t = 0; t < ticks; ++t) {
        h.tick();
        child.tick();
    }
}

TEST(Child, AFailedPlayNeverResumes) {
    struct Case {
        const char* what;
        Play (*play)(Child&, int&);
        const char* failure;
    };
    const Case cases[] = {
        {"failed by the player",
         [](Child& child, int& after) -> Play {
             child.fail("gave up");
             co_await child.ticks(1);
             ++after;
         },
         "gave up"},
        {"a wait that ran out",
         [](Child& child, int& after) -> Play {
             co_await child.until([] { return false; }, 0.5f, "nothing");
             ++after;
         },
         "waited 1 s for nothing"},
        {"an object it cannot see",
         [](Child& child, int& after) -> Play {
             co_await child.tap("Nowhere");
             ++after;
         },
         "cannot see Nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::Harness h;
        Child child(h.engine());
        int after = 0;
        Play play = c.play(child, after);
        run(h, child, play, 120);
        EXPECT_EQ(child.failure(), c.failure);
        EXPECT_EQ(after, 0);
        EXPECT_FALSE(play.done());
    }
}

// What the pointer did on a screen-wide collider: where it went down, each drag, the release.
struct Touches : Behaviour {
    std::vector<Vec2> downs, drags;
    int ups = 0;
    bool wants_pointer() const override { return true; }
    void on_pointer_down(const PointerEvent& e) override { downs.push_back(e.screen); }
    void on_drag(const PointerEvent& e) override { drags.push_back(e.screen); }
    void on_pointer_up(const PointerEvent&) override { ++ups; }
};

// A pad that records the pointer, for the rubs below.
Object& add_pad(Scene& s) {
    Object& pad = s.create("Pad");
    pad.add<BoxCollider2D>(Vec2{40.0f, 40.0f});
    pad.add<Touches>();
    return pad;
}

TEST(Child, ARubStrokesOneWayAtATimeAtItsPaceUntilDoneThenLifts) {
    testing::Harness h;
    h.add_scene("Pad", [](Scene& s) { add_pad(s); });
    h.open("Pad");
    const Touches& touches = *h.obj("Pad").get<Touches>();
    Child child(h.engine());
    const Vec2 grip{300, 400}, from{400, 400}, to{500, 400};
    auto at_to = [&] {
        return std::count_if(touches.drags.begin(), touches.drags.end(),
                             [&](Vec2 p) { return p.x == to.x && p.y == to.y; });
    };
    // Half a second a stroke: 30 pointer moves; a tenth of a second to reach it.
    Play play = child.rub(
        grip,
        {.from = from, .to = to, .stroke_seconds = 0.5f, .most_strokes = 10, .reach_seconds = 0.1f},
        [&] { return at_to() >= 3; });
    run(h, child, play, 400);
    EXPECT_TRUE(play.done());
    ASSERT_EQ(touches.downs.size(), 1u);
    EXPECT_EQ(touches.downs[0].x, grip.x);
    // There, back, there, back, there: the third arrival is the fifth stroke.
    ASSERT_EQ(touches.drags.size(), 6u + 5u * 30u);
    EXPECT_EQ(touches.drags[5].x, from.x);  // reached
    EXPECT_EQ(touches.drags[5 + 30].x, to.x);
    EXPECT_EQ(touches.drags[5 + 60].x, from.x);
    EXPECT_EQ(touches.drags.back().x, to.x);
    EXPECT_EQ(touches.ups, 1);
    EXPECT_FALSE(child.holding());
}

// The tool "Pad" with its working part "Tip" a world unit to its left, a hand that sways a world
// unit either side of x = -2, and the "Spot" to rub over, lower down.
void add_rub_shown(Scene& s) {
    Object& pad = add_pad(s);
    pad.transform.set_position({3, 1, 0});
    pad.create_child("Tip").transform.set_local_position({-1, 0, 0});
    Object& hand = s.create("Hand");
    hand.transform.set_position({-2, 2, 0});
    hand.add<Animator>().add_state("Rub", {.tracks = {sway(1.0f, 1.0f)}});
    s.create("Spot").transform.set_position({-1, -1, 0});
    s.create("StillHand").transform.set_position({0, 2, 0});
}

TEST(Child, ARubAsShownCopiesTheHintsSwayWithTheToolsWorkingPartFromTheNearerEnd) {
    testing::Harness h;
    h.add_scene("Rub", add_rub_shown);
    h.open("Rub");
    const Touches& touches = *h.obj("Pad").get<Touches>();
    Child child(h.engine());
    const Vec2 pad = h.screen_of("Pad"), hold = pad - h.screen_of("Tip");
    const float y = h.screen_of("Spot").y;
    const float left = h.screen_of_world({-3, 0}).x, right = h.screen_of_world({-1, 0}).x;
    int strokes = 0;
    Play play = child.rub_as_shown({.tool = "Pad", .part = "Tip", .hint = "Hand", .over = "Spot"},
                                   [&] { return ++strokes > 3; });
    run(h, child, play, 400);
    EXPECT_TRUE(play.done());
    EXPECT_EQ(child.failure(), "");
    ASSERT_EQ(touches.downs.size(), 1u);
    EXPECT_EQ(touches.downs[0].x, pad.x);
    // Reached in a stroke's time at the right end, the nearer the tool; then left, right, left.
    const int stroke = static_cast<int>(Child::kChildStrokeSeconds * Child::kTicksPerSecond);
    ASSERT_EQ(touches.drags.size(), static_cast<std::size_t>(4 * stroke));
    for (int end = 1; end <= 4; ++end) {
        const Vec2 at = touches.drags[static_cast<std::size_t>(end * stroke - 1)];
        EXPECT_NEAR(at.x - hold.x, end % 2 ? right : left, 1.0f) << "end " << end;
        EXPECT_NEAR(at.y - hold.y, y, 1e-3f);
    }

    // A hand that does not sway shows no rub.
    Child still(h.engine());
    Play none = still.rub_as_shown(
        {.tool = "Pad", .part = "Tip", .hint = "StillHand", .over = "Spot"}, [] { return false; });
    run(h, still, none, 100);
    EXPECT_EQ(still.failure(), "StillHand shows no rub");
}

TEST(Child, ARubStopsAtItsMostStrokes) {
    testing::Harness h;
    Child child(h.engine());
    int checks = 0;
    Play play =
        child.rub({100, 100},
                  {.from = {100, 100}, .to = {200, 100}, .stroke_seconds = 0.1f, .most_strokes = 4},
                  [&] { return ++checks, false; });
    run(h, child, play, 100);
    EXPECT_TRUE(play.done());
    EXPECT_EQ(checks, 4);
    EXPECT_FALSE(child.holding());
}

}  // namespace
}  // namespace nestling
