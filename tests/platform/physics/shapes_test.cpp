// World shapes of the colliders under transforms, and the point hit test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/sprite_renderer.h"

namespace nestling {
namespace {

// The rotation is in degrees. The object is persistent, so it is live at once and its shape can be
// asked for without loading a scene or running a tick.
Object& place(Engine& e, const std::string& name, Vec2 at, float rotation = 0.0f,
              Vec2 scale = {1, 1}) {
    Object& o = e.create_persistent(name);
    o.transform.set_position({at.x, at.y, 0});
    o.transform.set_rotation(rotation);
    o.transform.set_local_scale({scale.x, scale.y, 1});
    return o;
}

// Scale applies to the offset first, then rotation, then position. In the last case the offset (2,
// 0) is mirrored to (-2, 0) and turned 90 to (0, -2), so the box spans y -3 to -1 and holds (0,
// -2.5). Turned by 45, the 2 x 2 box has its tips 1.41 out but its flat sides only 1 out, so it
// holds (1.3, 0) and misses (0.9, 0.9), which lies 1.27 along the diagonal.
TEST(BoxShape, FollowsRotationScaleAndMirroring) {
    struct Case {
        const char* what;
        float rotation;
        Vec2 scale, offset, point;
        bool hit;
    };
    // A 2 x 2 box at the origin unless said otherwise.
    const Case cases[] = {
        {"corner of the upright box", 0, {1, 1}, {}, {0.9f, 0.9f}, true},
        {"same point, box turned 45", 45, {1, 1}, {}, {0.9f, 0.9f}, false},
        {"tip of the turned box", 45, {1, 1}, {}, {1.3f, 0.0f}, true},
        {"stretched along x", 0, {3, 1}, {}, {2.9f, 0.0f}, true},
        {"stretched x, then turned 90", 90, {3, 1}, {}, {2.9f, 0.0f}, false},
        {"stretched x, turned 90, up", 90, {3, 1}, {}, {0.0f, 2.9f}, true},
        {"offset box", 0, {1, 1}, {2, 0}, {2.5f, 0.0f}, true},
        {"offset mirrored lands left", 0, {-1, 1}, {2, 0}, {-2.5f, 0.0f}, true},
        {"offset mirrored leaves right", 0, {-1, 1}, {2, 0}, {2.5f, 0.0f}, false},
        {"mirrored and turned 90", 90, {-1, 1}, {2, 0}, {0.0f, -2.5f}, true},
    };
    for (const Case& c : cases) {
        Engine e;
        Object& o = place(e, "box", {}, c.rotation, c.scale);
        auto& box = o.add<BoxCollider2D>(Vec2{2, 2}, c.offset);
        EXPECT_EQ(box.world_shape().contains(c.point), c.hit) << c.what;
    }
}

// The reach may be looser than the exact bounds but must never cut into them, or a contact could
// be missed. The case with an offset of 1000 adds the coarser float rounding of large coordinates.
TEST(BoxShape, ItsReachHoldsItsBoundsUnderEveryTransform) {
    struct Case {
        const char* what;
        float rotation;
        Vec2 scale, offset, at;
    };
    const Case cases[] = {
        {"upright", 0, {1, 1}, {}, {0.3f, -0.2f}},
        {"turned 30", 30, {1, 1}, {}, {}},
        {"turned 135, stretched", 135, {3, 0.5f}, {}, {1, 1}},
        {"mirrored, offset", 0, {-1, 1}, {2, 0}, {}},
        {"mirrored both ways, turned", 250, {-2, -1}, {0.5f, -1}, {-3, 4}},
        {"far offset brought back by the position", 10, {1, 1}, {1000, 0}, {-985, 0}},
    };
    for (const Case& c : cases) {
        Engine e;
        Object& parent = place(e, "parent", c.at, c.rotation, c.scale);
        Object& o = e.create_persistent("box");
        // With false the child keeps its local transform, so it sits at the parent's origin and
        // takes on its rotation and scale; the local turn of 15 then comes on top of the parent's.
        o.set_parent(&parent, false);
        o.transform.set_local_rotation(15);
        auto& box = o.add<BoxCollider2D>(Vec2{2, 1}, c.offset);
        const Rect r = box.reach(), b = box.world_shape().bounds();
        EXPECT_LE(r.x, b.x) << c.what;
        EXPECT_LE(r.y, b.y) << c.what;
        EXPECT_GE(r.x + r.w, b.x + b.w) << c.what;
        EXPECT_GE(r.y + r.h, b.y + b.h) << c.what;
        // And not much more (a reach that tells nothing would hold everything).
        EXPECT_NEAR(r.w, b.w, 0.1f) << c.what;
        EXPECT_NEAR(r.h, b.h, 0.1f) << c.what;
    }
}

// The diamond's upper right side is the line x + y = 1.41. The near box has its closest corner at
// (0.7, 0.7), sum 1.4, just inside; the other has it at (0.75, 0.75), sum 1.5, outside, although
// 0.75 is well within the diamond's bounds.
TEST(BoxShape, TurnedBoxesOverlapByTheirShapesNotTheirBounds) {
    Engine e;
    auto& diamond = place(e, "diamond", {}, 45).add<BoxCollider2D>(Vec2{2, 2});
    auto& near = place(e, "near", {1.2f, 1.2f}).add<BoxCollider2D>(Vec2{1, 1});
    auto& apart = place(e, "apart", {1.25f, 1.25f}).add<BoxCollider2D>(Vec2{1, 1});
    const WorldShape& d = diamond.world_shape();
    EXPECT_TRUE(d.overlaps(near.world_shape()));
    const WorldShape& a = apart.world_shape();
    ASSERT_LT(a.bounds().x, d.bounds().x + d.bounds().w);  // the bounds do overlap
    EXPECT_FALSE(d.overlaps(a));
}

TEST(CircleShape, ScalesByTheLargerAbsoluteWorldScale) {
    Engine e;
    Object& parent = place(e, "parent", {1, 0}, 90, {2, 1});
    Object& o = e.create_persistent("circle");
    o.set_parent(&parent, false);
    o.transform.set_local_scale({1, -1.5f, 1});
    auto& circle = o.add<CircleCollider2D>(0.5f, Vec2{1, 0});
    const WorldShape& s = circle.world_shape();
    // Offset (1, 0) -> x 2 under the parent's scale, turned 90 -> (0, 2), plus (1, 0).
    EXPECT_FLOAT_EQ(s.centre().x, 1.0f);
    EXPECT_FLOAT_EQ(s.centre().y, 2.0f);
    EXPECT_FLOAT_EQ(s.radius(), 1.0f);  // 0.5 x max(|2 x 1|, |1 x -1.5|)

    // The circle's top is at y 2 + 1 = 3. A unit box centred at 3.4 reaches down to 2.9 and
    // overlaps; one centred at 3.6 stops at 3.1.
    auto& touching = place(e, "touching", {1, 3.4f}).add<BoxCollider2D>(Vec2{1, 1});
    auto& above = place(e, "above", {1, 3.6f}).add<BoxCollider2D>(Vec2{1, 1});
    EXPECT_TRUE(s.overlaps(touching.world_shape()));
    EXPECT_FALSE(s.overlaps(above.world_shape()));
}

// Both boxes overlap the circle's bounding square, so comparing each axis alone would accept both.
// The distance to the nearest corner decides: (0.65, 0.65) is within radius 1, (0.75, 0.75) is
// not.
TEST(CircleShape, MissesABoxWhoseCornerIsOutOfReach) {
    Engine e;
    auto& circle = place(e, "circle", {}).add<CircleCollider2D>(1.0f);
    auto& near = place(e, "near", {0.9f, 0.9f}).add<BoxCollider2D>(Vec2{0.5f, 0.5f});
    auto& far = place(e, "far", {1.0f, 1.0f}).add<BoxCollider2D>(Vec2{0.5f, 0.5f});
    EXPECT_TRUE(circle.world_shape().overlaps(near.world_shape()));  // corner 0.92 away
    EXPECT_FALSE(circle.world_shape().overlaps(far.world_shape()));  // corner 1.06 away
}

// A "U": two arms joined at the bottom, a notch between them from y 1 to 3.
const std::vector<Vec2> kU{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

// Mirroring also reverses the winding of the outline, so the answers may not depend on whether the
// points run clockwise or anticlockwise.
TEST(PolygonShape, ConcaveOutlineIsExactForPointsAndOverlaps) {
    Engine e;
    Object& o = place(e, "u", {}, 0, {-1, 1});  // mirrored: the U spans x -3..0
    auto& u = o.add<PolygonCollider2D>(kU);
    const WorldShape& s = u.world_shape();
    EXPECT_TRUE(s.contains({-0.5f, 2.0f}));   // left arm (mirrored)
    EXPECT_TRUE(s.contains({-2.5f, 2.0f}));   // right arm
    EXPECT_TRUE(s.contains({-1.5f, 0.5f}));   // bottom
    EXPECT_FALSE(s.contains({-1.5f, 2.0f}));  // in the notch
    EXPECT_FALSE(s.contains({0.5f, 2.0f}));   // where the arm was before mirroring

    // The mirrored notch spans x -2 to -1. The first box covers -1.75 to -1.25 and stays clear;
    // the second covers -1.35 to -0.85 and crosses the arm's side at -1. The last circle covers
    // -1.9 to -1.1, so it fits with 0.1 to spare on each side, where a hull around the U would
    // report a hit.
    auto& in_notch = place(e, "in notch", {-1.5f, 2}).add<BoxCollider2D>(Vec2{0.5f, 0.5f});
    auto& on_arm = place(e, "on arm", {-1.1f, 2}).add<BoxCollider2D>(Vec2{0.5f, 0.5f});
    auto& inside_arm = place(e, "inside arm", {-0.5f, 2}).add<CircleCollider2D>(0.2f);
    auto& in_notch_circle = place(e, "notch circle", {-1.5f, 2}).add<CircleCollider2D>(0.4f);
    EXPECT_FALSE(s.overlaps(in_notch.world_shape()));
    EXPECT_TRUE(s.overlaps(on_arm.world_shape()));
    EXPECT_TRUE(s.overlaps(inside_arm.world_shape()));  // wholly inside: no edge crossed
    EXPECT_FALSE(s.overlaps(in_notch_circle.world_shape()));
}

TEST(PolygonShape, ConvexityIsJudgedOnTheLocalOutline) {
    // The same outline is given in both directions, since either winding must count as convex.
    EXPECT_TRUE(is_convex_outline(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 2}, {0, 1}}));
    EXPECT_TRUE(is_convex_outline(std::vector<Vec2>{{0, 1}, {1, 2}, {2, 1}, {2, 0}, {0, 0}}));
    // The point (1, 0) lies on a straight side; a turn of zero must not spoil convexity.
    EXPECT_TRUE(is_convex_outline(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}));
    // The U turns left at its outer corners but right at (2, 1) and (1, 1), and that mix of turns
    // makes it concave.
    EXPECT_FALSE(is_convex_outline(kU));
    // A five-pointed star turns the same way at every point but winds twice.
    EXPECT_FALSE(is_convex_outline(
        std::vector<Vec2>{{0, 3}, {1.8f, -2.4f}, {-2.9f, 0.9f}, {2.9f, 0.9f}, {-1.8f, -2.4f}}));
}

TEST(BoxFit, SizesToTheSpriteOrTheRectangleWhenNoSizeIsGiven) {
    Engine e;
    Object& sprite = e.create_persistent("sprite");
    Sprite picture;
    picture.path = "crib/On";
    picture.width = 250;  // pixels, at 100 to a unit
    picture.height = 100;
    sprite.add<SpriteRenderer>(picture);
    // No tick runs before the check, so the size is taken from the renderer as the collider is
    // added: 250 and 100 pixels at 100 to a unit give 2.5 x 1.
    auto& fitted = sprite.add<BoxCollider2D>();
    EXPECT_EQ(fitted.size, (Vec2{2.5f, 1.0f}));
    EXPECT_EQ(fitted.offset, (Vec2{}));

    Object& widget = e.create_persistent("widget");
    widget.transform.set_rect({100, 40}, {0.5f, 0.5f}, {0, 1});  // pivot top left
    auto& rect = widget.add<BoxCollider2D>();
    EXPECT_EQ(rect.size, (Vec2{100, 40}));
    // The offset leads from the pivot to the middle of the rectangle: (0.5 - 0) x 100 = 50 across
    // and (0.5 - 1) x 40 = -20 up.
    EXPECT_EQ(rect.offset, (Vec2{50, -20}));

    // A size that is given wins over the sprite, even on an object that has one.
    auto& given = sprite.add<BoxCollider2D>(Vec2{1.5f, 1});
    EXPECT_EQ(given.size, (Vec2{1.5f, 1}));
}

class PointHits : public ::testing::Test {
protected:
    // Returns the collider so that a test can change it in place. The 3D box takes its default
    // size, the 2D one is a unit square.
    Collider& add(const std::string& name, int layer, Vec2 at, bool is_3d = false) {
        Object& o = place(e, name, at);
        o.layer = layer;
        if (is_3d) return o.add<BoxCollider3D>();
        return o.add<BoxCollider2D>(Vec2{1, 1});
    }
    std::vector<std::string> names(const std::vector<Collider*>& hits) {
        std::vector<std::string> out;
        for (auto* c : hits) out.push_back(c->object().name);
        return out;
    }
    Engine e;
};

TEST_F(PointHits, ReturnEveryColliderUnderThePointOnTheMask) {
    add("ground", 0, {0, 0});
    add("canvas", 3, {0.2f, 0}).is_trigger = true;
    add("pen", 5, {-0.2f, 0});
    add("magnifier", 3, {0, 0.3f}, true);
    add("sheet", 3, {0, 1.0f});
    add("far", 3, {4, 0});
    add("hidden", 3, {0, 0}).object().set_active(false);
    add("off", 3, {0, 0}).set_enabled(false);
    // Layer 40 has no bit in a 32-bit mask, so this collider is left out even when the query names
    // no mask.
    add("odd layer", 40, {0, 0});

    const std::uint32_t mask = (1u << 3) | (1u << 5);
    using Names = std::vector<std::string>;
    // Triggers, solids and 3D boxes all count, and the names come in the order of creation. The
    // sheet spans y 0.5 to 1.5, so it is not under the origin.
    EXPECT_EQ(names(e.physics().colliders_at({0, 0}, mask)), (Names{"canvas", "pen", "magnifier"}));
    EXPECT_EQ(names(e.physics().colliders_at({0, 0})),
              (Names{"ground", "canvas", "pen", "magnifier"}));
    EXPECT_EQ(e.physics().colliders_at({0, 0}, 1u << 7), std::vector<Collider*>{});

    // At y 0.7 the magnifier, which reaches up to 0.8, and the sheet, which starts at 0.5, share
    // the point; the canvas ends at 0.5.
    EXPECT_EQ(names(e.physics().colliders_at({0, 0.7f}, 1u << 3)), (Names{"magnifier", "sheet"}));
    Collider* any = e.physics().collider_2d_at({0, 0.7f}, 1u << 3);
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->object().name, "sheet");  // the magnifier is 3D
    EXPECT_EQ(e.physics().collider_2d_at({0, 1.6f}, 1u << 3), nullptr);
}

TEST_F(PointHits, SkipAColliderAwaitingDestruction) {
    Collider& c = add("stroke", 0, {0, 0});
    // No tick follows, so the collider is still waiting to be removed; the query must leave it out
    // from the moment destroy is called.
    c.destroy();
    EXPECT_EQ(e.physics().colliders_at({0, 0}), std::vector<Collider*>{});
}

}  // namespace
}  // namespace nestling
