// The snap-to-slot template: the ghost slot while held, placing strictly inside the 1.4-unit
// window during the drag, and the way home otherwise.
#include <gtest/gtest.h>

#include <string>

#include "kit/snap_to_slot_drag.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Counts outside the draggable, which is gone once placed.
struct Filling : SnapToSlotDrag {
    static inline int placements = 0, releases = 0;
    static inline std::string slot_placed;
    static void reset() {
        placements = releases = 0;
        slot_placed.clear();
    }

protected:
    void released() override { ++releases; }
    void placed(Object& slot) override {
        ++placements;
        slot_placed = slot.name;
    }
};

// A class whose slot keeps its own order (drawn inside a bag, between its back and its front).
struct Packed : Filling {
    Packed() { raise_slot = false; }
};

constexpr Vec3 kHome{0.0f, 0.0f, 0.0f};
constexpr Vec3 kSlot{4.0f, 1.0f, 0.0f};
constexpr int kOrder = 6;

template <class Drag>
void build_scene(Scene& s) {
    s.create("DragSound").add<AudioSource>("sounds/pop");
    Object& slot = s.create("Tomatoa");
    slot.transform.set_position(kSlot);
    auto& ghost = slot.add<SpriteRenderer>();
    ghost.sorting_order = 2;
    ghost.color = {1, 1, 1, 0};
    Object& item = s.create("Tomato");
    item.add<SpriteRenderer>().sorting_order = kOrder;
    item.add<BoxCollider2D>(Vec2{1, 1});
    item.add<Drag>();
}

const SceneContent snap_scene = build_scene<Filling>;
const SceneContent packed_scene = build_scene<Packed>;

struct SnapToSlot : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        h.add_scene("S", snap_scene);
        h.add_scene("Packed", packed_scene);
        h.open("S");
        h.tick();
        Filling::reset();
    }
    SpriteRenderer& item() { return *h.obj("Tomato").get<SpriteRenderer>(); }
    SpriteRenderer& slot() { return *h.obj("Tomatoa").get<SpriteRenderer>(); }
    // Moves the held item so that its centre is at `at` (it was pressed at its centre).
    void hold_at(Vec3 at) { h.move(h.screen_of_world(at.xy())); }
};

TEST_F(SnapToSlot, HeldShowsTheGhostAboveEverythingAndReleasedGoesHome) {
    h.press(h.screen_of("Tomato"));
    EXPECT_EQ(slot().color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(item().sorting_order, SnapToSlotDrag::kHeldOrder);
    EXPECT_EQ(slot().sorting_order, SnapToSlotDrag::kSlotHeldOrder);
    EXPECT_EQ(h.audio().play_count("sounds/pop"), 1);
    hold_at({kSlot.x - 1.5f, kSlot.y, 0});  // near, but outside the window
    h.release();
    EXPECT_EQ(Filling::placements, 0);
    EXPECT_EQ(Filling::releases, 1);
    EXPECT_EQ(h.obj("Tomato").transform.position(), kHome);
    EXPECT_EQ(slot().color.a, 0.0f);
    // Both go back to the item's own home order.
    EXPECT_EQ(item().sorting_order, kOrder);
    EXPECT_EQ(slot().sorting_order, kOrder);
}

TEST_F(SnapToSlot, ASlotThatDoesNotRiseKeepsItsOwnOrderHeldAndReleased) {
    h.open("Packed");
    h.tick();
    h.press(h.screen_of("Tomato"));
    EXPECT_EQ(item().sorting_order, SnapToSlotDrag::kHeldOrder);
    EXPECT_EQ(slot().sorting_order, 2);
    h.release();
    EXPECT_EQ(item().sorting_order, kOrder);
    EXPECT_EQ(slot().sorting_order, 2);
}

TEST_F(SnapToSlot, PlacedTheMomentItGetsThereBeforeAnyRelease) {
    h.press(h.screen_of("Tomato"));
    hold_at({kSlot.x - 2.0f, kSlot.y - 2.0f, 0});
    EXPECT_EQ(Filling::placements, 0);
    hold_at({kSlot.x - 1.3f, kSlot.y - 1.3f, 0});
    ASSERT_EQ(Filling::placements, 1);
    EXPECT_EQ(Filling::slot_placed, "Tomatoa");
    EXPECT_EQ(slot().color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(h.find("Tomato"), nullptr);  // the item has gone; the slot shows it
    h.release();
    EXPECT_EQ(Filling::releases, 0);
}

// The window is strict, 1.4 units on both axes: placed at 1.39, not at 1.4.
TEST(SnapToSlotWindow, IsStrictOnBothAxes) {
    const float w = SnapToSlotDrag::kWindow;
    struct Case {
        float dx, dy;
        bool placed;
    };
    for (const Case c : {Case{-w, 0, false}, Case{w, 0, false}, Case{0, -w, false},
                         Case{0, w, false}, Case{1.39f, w, false}, Case{-w, -1.39f, false},
                         Case{-1.39f, 1.39f, true}, Case{1.39f, -1.39f, true}, Case{0, 0, true}}) {
        testing::Harness h;
        h.add_scene("S", snap_scene);
        h.open("S");
        h.obj("Tomato").transform.set_position({kSlot.x + c.dx, kSlot.y + c.dy, 0});
        Filling::reset();
        auto* drag = h.obj("Tomato").get<Filling>();
        EXPECT_EQ(drag->place_sprites("Tomato", "Tomatoa"), c.placed) << c.dx << ", " << c.dy;
        EXPECT_EQ(Filling::placements, c.placed ? 1 : 0);
    }
}

}  // namespace
}  // namespace nestling
