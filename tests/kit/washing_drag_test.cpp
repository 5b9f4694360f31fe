// The on-the-finger draggable of the gel blob and the detergent box: it sits on the pointer,
// makes no sound, and springs home; and what a return-home draggable's settings bring while it
// is held: a hint hidden, a pointer shown, an area armed, a rail to slide along.
#include <gtest/gtest.h>

#include <string>

#include "kit/washing_drag.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "support/harness.h"

namespace nestling {
namespace {

// The homes lie 4 units apart in x and the colliders are 1 unit wide, so a press on one item
// cannot land on the other.
constexpr Vec3 kHome{-2.0f, -1.0f, 0.0f};
constexpr Vec3 kPowderHome{2.0f, -3.0f, 0.0f};

struct Washing : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        h.add_scene("S", [](Scene& s) {
            s.create("DragSound").add<AudioSource>("sounds/pop");
            // The area starts disabled, so finding it enabled after a press can only be the effect
            // of that press.
            s.create("gelend").add<BoxCollider3D>(Vec3{1, 1, 1}).set_enabled(false);
            s.create("Arrow").add<SpriteRenderer>().color = {1, 1, 1, 0};
            for (const char* name : {"gel", "WashingPowder"}) {
                Object& o = s.create(name);
                o.transform.set_position(std::string(name) == "gel" ? kHome : kPowderHome);
                o.add<SpriteRenderer>().sorting_order = 5;
                o.add<BoxCollider2D>(Vec2{1, 1});
                auto& drag = o.add<WashingDrag>();
                // Each item gets only part of the settings: the gel arms an area and has a hint,
                // the powder has a pointer. That lets the tests also check that holding one leaves
                // the other's object alone.
                if (o.name == "gel") {
                    drag.settings.armed_while_held = "gelend";
                    drag.settings.hint = o.create_child("GelHint").ref();
                } else {
                    drag.settings.pointer = "Arrow";
                }
            }
            Object& rail = s.create("Rail");
            // The parent's 0.01 and the scanner's 100 cancel out, so the scanner has world scale 1
            // while its local positions run in hundredths of a unit. Local (30, -167) is world
            // (0.3, -1.67), clear of both other items.
            rail.transform.set_local_scale({0.01f, 0.01f, 1});
            Object& scanner = rail.create_child("ScannerObj");
            scanner.transform.set_local_position({30, -167, 0});
            scanner.transform.set_local_scale({100, 100, 1});
            scanner.add<SpriteRenderer>();
            scanner.add<BoxCollider2D>(Vec2{0.5f, 0.5f});
            // The rail is given in the parent's local units: x may run from 2 to 63, and y stays
            // at -167.
            scanner.add<WashingDrag>().settings.rail = Draggable::Rail{2.0f, 63.0f, -167.0f};
        });
        h.open("S");
        h.tick();
    }
    bool belly_area_on() { return h.obj("gelend").get<BoxCollider3D>()->enabled(); }
    float arrow() { return h.obj("Arrow").get<SpriteRenderer>()->color.a; }
};

TEST_F(Washing, TheGelSitsOnTheFingerAndTheBellyAreaIsOnOnlyWhileItIsHeld) {
    // This point is (0.3, 0.2) from the gel's centre, still inside its collider. A drag that kept
    // the press offset would end at (0.7, 1.8) after the move below instead of on the pointer at
    // (1, 2).
    const Vec2 off_centre{-1.7f, -0.8f};
    h.press(h.screen_of_world(off_centre));
    EXPECT_TRUE(belly_area_on());
    EXPECT_EQ(h.find("GelHint"), nullptr);
    EXPECT_EQ(h.obj("gel").get<SpriteRenderer>()->sorting_order, 400);
    EXPECT_EQ(h.audio().play_count("sounds/pop"), 0);
    h.move(h.screen_of_world({1.0f, 2.0f}));
    EXPECT_EQ(h.obj("gel").transform.position(), (Vec3{1.0f, 2.0f, 0}));  // no press offset
    EXPECT_EQ(arrow(), 0.0f);
    h.release();
    EXPECT_FALSE(belly_area_on());
    EXPECT_NE(h.find("GelHint"), nullptr);
    EXPECT_EQ(h.obj("gel").transform.position(), kHome);
    EXPECT_EQ(h.obj("gel").get<SpriteRenderer>()->sorting_order, 5);
}

TEST_F(Washing, TheDetergentShowsItsPointerWhileHeld) {
    h.press(h.screen_of("WashingPowder"));
    EXPECT_EQ(h.obj("Arrow").get<SpriteRenderer>()->color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(belly_area_on());
    h.release();
    EXPECT_EQ(h.obj("Arrow").get<SpriteRenderer>()->color, (Color{1, 1, 1, 0}));
}

TEST_F(Washing, AScannerSlidesAlongItsRail) {
    int moves = 0;
    h.obj("ScannerObj").get<WashingDrag>()->ActionMoveEvent.subscribe([&moves] { ++moves; });
    h.press(h.screen_of("ScannerObj"));
    h.move(h.screen_of_world({3.0f, 2.0f}));
    // World x 3 is local 300, which is cut to the rail's upper end, and the pointer's y has no
    // effect. The next move, to world x -3, is local -300 and stops at the lower end, 2.
    EXPECT_EQ(h.obj("ScannerObj").transform.local_position(), (Vec3{63, -167, 0}));
    h.move(h.screen_of_world({-3.0f, -4.0f}));
    EXPECT_EQ(h.obj("ScannerObj").transform.local_position(), (Vec3{2, -167, 0}));
    // The subscription was made before the press, so a total of two means one event for each move
    // and none for the press.
    EXPECT_EQ(moves, 2);
    h.release();
    EXPECT_EQ(h.obj("ScannerObj").transform.local_position(), (Vec3{30, -167, 0}));
}

}  // namespace
}  // namespace nestling
