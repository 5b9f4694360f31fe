// The return-home template and its sticker variant: following the finger, the held order,
// paused tweens, and the spring home.
#include <gtest/gtest.h>

#include "content/common/ui.h"
#include "kit/return_home_drag.h"
#include "kit/sticker_drag.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Counts the two hooks, so the tests can see that a press and a release each reach the subclass
// once.
struct Tool : ReturnHomeDrag {
    int presses = 0, releases = 0;

protected:
    void pressed() override { ++presses; }
    void released() override { ++releases; }
};

struct Sticker : StickerDrag {};

// Home is away from the origin, and the order below differs from the held one, so a reset to
// default values cannot pass for a return.
constexpr Vec3 kToolHome{1.0f, -1.0f, 0.0f};
constexpr int kToolOrder = 7;

struct ReturnHome : ::testing::Test {
    testing::Harness h;
    Tool* tool = nullptr;
    void SetUp() override {
        h.add_scene("S", [this](Scene& s) {
            // The press is heard through this object's clip, so each scene of these tests creates
            // one.
            s.create("DragSound").add<AudioSource>("sounds/pop");
            Object& o = s.create("Tool");
            o.transform.set_position(kToolHome);
            o.add<SpriteRenderer>().sorting_order = kToolOrder;
            o.add<BoxCollider2D>(Vec2{1, 1});
            tool = &o.add<Tool>();
        });
        h.open("S");
        h.tick();  // started: home taken
    }
    Object& obj() { return h.obj("Tool"); }
    int order() { return obj().get<SpriteRenderer>()->sorting_order; }
};

TEST_F(ReturnHome, PressAndReleaseWithoutMovingLeavesItExactlyHome) {
    h.press(h.screen_of_world({1.1f, -0.9f}));  // off centre: a non-zero offset
    EXPECT_EQ(order(), ReturnHomeDrag::kHeldSpriteOrder);
    EXPECT_EQ(h.audio().play_count("sounds/pop"), 1);
    EXPECT_EQ(tool->presses, 1);
    h.move(h.screen_of_world({1.1f, -0.9f}));  // a motion that goes nowhere
    h.release();
    // Compared exactly: the 0.1 offset and the trip through screen coordinates must leave no
    // rounding behind in the final position.
    EXPECT_EQ(obj().transform.local_position(), kToolHome);
    EXPECT_EQ(order(), kToolOrder);
    EXPECT_EQ(tool->releases, 1);
}

TEST_F(ReturnHome, FollowsWithTheOffsetAndSpringsHomeEvenFromOffScreen) {
    int moves = 0, ups = 0;
    tool->ActionMoveEvent.subscribe([&] { ++moves; });
    tool->ActionUpEvent.subscribe([&] { ++ups; });
    h.press(h.screen_of_world({1.25f, -0.75f}));
    h.move(h.screen_of_world({3.25f, 0.25f}));
    // The press was 0.25 right of and above the centre, and that gap is kept: 3.25 - 0.25 = 3 and
    // 0.25 - 0.25 = 0.
    EXPECT_EQ(obj().transform.position(), (Vec3{3.0f, 0.0f, 0.0f}));  // no jump to the finger
    h.move({-400, 1300});                                             // far off the screen
    // The tool follows the finger past the screen's edge and is not held at it, so the release has
    // a long way to bring it back.
    EXPECT_LT(obj().transform.position().x, -8.0f);
    h.release();
    EXPECT_EQ(obj().transform.local_position(), kToolHome);
    EXPECT_EQ(order(), kToolOrder);
    EXPECT_EQ(moves, 0);  // the template raises no move event of its own
    EXPECT_EQ(ups, 1);
}

TEST_F(ReturnHome, ItsTweensWaitWhileItIsHeld) {
    // An endless bob between y = -1 and y = 0, a quarter of a second in when the tool is grabbed,
    // so it is held away from home.
    h.engine().tweens().move_local(obj(), {1.0f, 0.0f, 0.0f}, 1.0f).loops(-1, Loop::Yoyo);
    h.seconds(0.25f);
    h.press(h.screen_of(obj()));
    const Vec3 held = obj().transform.position();
    h.seconds(0.5f);
    EXPECT_EQ(obj().transform.position(), held);  // the hint bob is paused, not fighting
    h.release();
    h.seconds(0.25f);
    // The release puts the tool home, so being elsewhere a quarter of a second later means that
    // the tween moves it again.
    EXPECT_NE(obj().transform.local_position(), kToolHome);  // bobbing again
}

// An interface item drawn in its own layer raises that layer to 100 while held.
TEST(ReturnHomeInterface, RaisesItsOwnLayerAndComesBack) {
    testing::Harness h;
    h.add_scene("S", [](Scene& s) {
        s.create("DragSound").add<AudioSource>("sounds/pop");
        Object& c = ui::canvas(s, "Canvas", 0);
        Object& spoon = ui::image(c, "Spoon", {-200, 100}, {120, 120});
        // The spoon has a canvas of its own inside the outer one, and it is this inner order that
        // must go up and come back to 3.
        spoon.add<Canvas>().sorting_order = 3;
        spoon.add<Tool>();
    });
    h.open("S");
    h.tick();
    Object& spoon = h.obj("Spoon");
    const Vec3 home = spoon.transform.local_position();
    // A whole drag first, to check the return; the second press then looks at the state while
    // held.
    h.drag("Spoon", {900, 200});
    EXPECT_EQ(spoon.transform.local_position(), home);
    EXPECT_EQ(spoon.get<Canvas>()->sorting_order, 3);
    h.press(h.screen_of("Spoon"));
    EXPECT_EQ(spoon.get<Canvas>()->sorting_order, ReturnHomeDrag::kHeldInterfaceOrder);
    h.move({700, 300});
    // Grabbed at its centre, so there is no offset and the centre lies right under the pointer.
    EXPECT_EQ(h.screen_of("Spoon"), (Vec2{700, 300}));
    EXPECT_EQ(spoon.transform.local_position().z, 0.0f);
    h.release();
}

TEST(StickerVariant, StaysWhereDroppedWithItsOrderRestored) {
    testing::Harness h;
    h.add_scene("S", [](Scene& s) {
        s.create("DragSound").add<AudioSource>("sounds/pop");
        Object& o = s.create("Sticker1");
        o.add<SpriteRenderer>().sorting_order = 2;
        o.add<BoxCollider2D>(Vec2{1, 1});
        o.add<Sticker>();
    });
    h.open("S");
    h.tick();
    // Pressed at the centre, so the drop point and the final position are the same.
    h.press(h.screen_of_world({0, 0}));
    EXPECT_EQ(h.obj("Sticker1").get<SpriteRenderer>()->sorting_order, 400);
    h.move(h.screen_of_world({2.5f, 1.5f}));
    h.release();
    // Unlike the tool, a sticker does not spring home on release; only its drawing order goes
    // back, from 400 to 2.
    EXPECT_EQ(h.obj("Sticker1").transform.position(), (Vec3{2.5f, 1.5f, 0}));
    EXPECT_EQ(h.obj("Sticker1").get<SpriteRenderer>()->sorting_order, 2);
}

}  // namespace
}  // namespace nestling
