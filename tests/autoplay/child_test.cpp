// The child's gestures reach the game through the real routing, and a failed play stops for
// good: nothing after the failure runs, however long the ticks go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "autoplay/child.h"
#include "platform/core/behaviour.h"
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

TEST(Child, ARubGoesThereAndBackAtItsPaceUntilDoneThenLifts) {
    testing::Harness h;
    h.add_scene("Pad", [](Scene& s) {
        Object& pad = s.create("Pad");
        pad.add<BoxCollider2D>(Vec2{40.0f, 40.0f});
        pad.add<Touches>();
    });
    h.open("Pad");
    const Touches& touches = *h.obj("Pad").get<Touches>();
    Child child(h.engine());
    const Vec2 grip{300, 400}, from{400, 400}, to{500, 400};
    auto at_to = [&] {
        return std::count_if(touches.drags.begin(), touches.drags.end(),
                             [&](Vec2 p) { return p.x == to.x && p.y == to.y; });
    };
    // Half a second a stroke: 15 pointer moves each way; a tenth of a second to reach it.
    Play play = child.rub(grip, {.from = from, .to = to, .stroke_seconds = 0.5f,
                                 .most_strokes = 10, .reach_seconds = 0.1f},
                          [&] { return at_to() >= 3; });
    run(h, child, play, 200);
    EXPECT_TRUE(play.done());
    ASSERT_EQ(touches.downs.size(), 1u);
    EXPECT_EQ(touches.downs[0].x, grip.x);
    EXPECT_EQ(at_to(), 3);
    ASSERT_EQ(touches.drags.size(), 6u + 3u * 30u);
    EXPECT_EQ(touches.drags[5].x, from.x);  // reached
    EXPECT_EQ(touches.drags.back().x, from.x);  // back where each stroke began
    EXPECT_EQ(touches.ups, 1);
    EXPECT_FALSE(child.holding());
}

TEST(Child, ARubStopsAtItsMostStrokes) {
    testing::Harness h;
    Child child(h.engine());
    int checks = 0;
    Play play = child.rub({100, 100}, {.from = {100, 100}, .to = {200, 100},
                                       .stroke_seconds = 0.1f, .most_strokes = 4},
                          [&] { return ++checks, false; });
    run(h, child, play, 100);
    EXPECT_TRUE(play.done());
    EXPECT_EQ(checks, 4);
    EXPECT_FALSE(child.holding());
}

}  // namespace
}  // namespace nestling
