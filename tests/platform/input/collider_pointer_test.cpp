// Pointer routing to objects with colliders: topmost by sorting order, capture, lost colliders.
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Presses, moves and releases the pointer over objects with box colliders and checks which one
// hears about it. Grab logs its events and moves its object to the pointer while dragged. The
// fixture's scene gives two objects a sprite for the sorting order, a collider to be hit and a
// Grab, whose pointers are set when the scene opens and are used only while it is loaded.
struct Grab : Behaviour {
    std::vector<std::string> events;
    bool wants_pointer() const override { return true; }
    void on_pointer_down(const PointerEvent&) override { events.push_back("down"); }
    void on_drag(const PointerEvent& e) override {
        object().transform.set_position(e.world);
        events.push_back("drag");
    }
    void on_pointer_up(const PointerEvent&) override { events.push_back("up"); }
};

struct ColliderPointer : ::testing::Test {
    testing::Harness h;
    Grab* low = nullptr;
    Grab* high = nullptr;
    void SetUp() override {
        h.add_scene("S", [this](Scene& s) {
            auto item = [&](const char* name, int order) -> Grab& {
                Object& o = s.create(name);
                o.add<SpriteRenderer>().sorting_order = order;
                o.add<BoxCollider2D>(Vec2{1, 1});
                return o.add<Grab>();
            };
            high = &item("Towel", 5);  // made first: order, not creation, decides
            low = &item("Soap", 1);
        });
        h.open("S");
    }
};

TEST_F(ColliderPointer, TopmostBySortingOrderTakesThePress) {
    // Neither object has been moved apart from the other, so the press falls on both boxes and the
    // order, 5 against 1, decides.
    h.tap(h.screen_of("Towel"));
    EXPECT_EQ(high->events, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(low->events.empty());
}

TEST_F(ColliderPointer, CaptureHoldsWhileThePointerLeavesTheCollider) {
    // Moved aside so that Towel, which sorts higher, does not take the press.
    h.obj("Soap").transform.set_position({4, 0, 0});
    h.press(h.screen_of("Soap"));
    // Jump far in one motion: the item is no longer under the pointer when the event comes.
    h.move({20, 20});
    h.move({-100, 900});
    h.release();
    EXPECT_EQ(low->events, (std::vector<std::string>{"down", "drag", "drag", "up"}));
}

TEST_F(ColliderPointer, NoReleaseOnceTheColliderIsGone) {
    h.press(h.screen_of("Towel"));
    h.move({700, 450});
    // Only the collider goes; the object and its Grab stay, so the log can still be read. The
    // single drag comes from the move before this, and neither the later move nor the release adds
    // an event.
    h.obj("Towel").get<BoxCollider2D>()->destroy();
    h.tick();
    h.move({720, 460});
    h.release();
    EXPECT_EQ(high->events, (std::vector<std::string>{"down", "drag"}));
}

}  // namespace
}  // namespace nestling
