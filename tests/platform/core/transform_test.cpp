// World, local and anchored positions, rotation, scale and re-parenting.
#include <gtest/gtest.h>

#include "support/harness.h"

namespace nestling {
namespace {

// Checks the arithmetic that links local, world and anchored positions through a chain of parents.
// Vectors are compared axis by axis within 1e-4, with a label to tell which check failed. The
// fixture hangs a child under a root in a bare engine, and no tick is ever run: a changed
// transform has to show in the very next read.
void expect_near(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

struct Transforms : ::testing::Test {
    Engine e;
    Object& root = e.create_persistent("root");
    Object& child = e.create_persistent("child");
    // Passing false keeps the local values and lets the world position change; the default keeps
    // the world transform instead.
    void SetUp() override { child.set_parent(&root, false); }
};

TEST_F(Transforms, WorldFollowsTheChain) {
    struct Case {
        Vec3 pos;
        float rot;
        Vec3 scale;
        Vec3 local;
        Vec3 world;
    };
    // World is the parent's position plus the local one, scaled and then rotated. In the fourth
    // case (1, 1, 1) scales to (2, 3, 1) and z gains 5, giving (2, 3, 6); in the last, 80 * 0.0125
    // = 1 and -40 * 0.0125 = -0.5.
    const Case cases[] = {
        {{1, 2, 0}, 0, {1, 1, 1}, {1, 0, 0}, {2, 2, 0}},
        {{0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 0}, 0, {-1, 1, 1}, {1, 0, 0}, {-1, 0, 0}},  // mirrored parent
        {{0, 0, 5}, 0, {2, 3, 1}, {1, 1, 1}, {2, 3, 6}},
        {{0, 0, 0}, 0, {0.0125f, 0.0125f, 1}, {80, -40, 0}, {1, -0.5f, 0}},  // canvas units
    };
    for (const Case& c : cases) {
        root.transform.set_local_position(c.pos);
        root.transform.set_local_rotation(c.rot);
        root.transform.set_local_scale(c.scale);
        child.transform.set_local_position(c.local);
        expect_near(child.transform.position(), c.world, "world");
        // Goes the other way, from world to local. This divides by the parent's scale, so no case
        // may use a zero scale.
        child.transform.set_position(c.world);
        expect_near(child.transform.local_position(), c.local, "round trip");
    }
}

TEST_F(Transforms, AWorldMapKeptFromAnEarlierCallFollowsEveryChangeAbove) {
    Object& leaf = e.create_persistent("leaf");
    leaf.set_parent(&child, false);
    leaf.transform.set_local_position({1, 0, 0});
    auto leaf_at = [&] { return leaf.transform.transform_point({0, 0}); };
    EXPECT_EQ(leaf_at(), (Vec2{1, 0}));  // now kept
    root.transform.set_local_position({0, 2, 0});
    EXPECT_EQ(leaf_at(), (Vec2{1, 2}));
    // The change is on the middle object: the leaf's local 1 becomes 3, and the root still adds 2
    // in y.
    child.transform.set_local_scale({3, 1, 1});
    EXPECT_EQ(leaf_at(), (Vec2{3, 2}));
    root.transform.set_local_rotation(180.0f);
    EXPECT_NEAR(leaf_at().x, -3.0f, 1e-5f);
    Object& other = e.create_persistent("other");
    other.transform.set_local_position({10, 0, 0});
    // The local (1, 0) is kept under the new parent at x = 10, hence 11.
    leaf.set_parent(&other, false);
    EXPECT_EQ(leaf_at(), (Vec2{11, 0}));
    // The position given is a world position even with a parent: the copy lands at (5, 5) although
    // that parent is stretched and turned by 180 degrees.
    Object& copy = e.instantiate(leaf, {5, 5, 0}, &child);
    EXPECT_NEAR(copy.transform.transform_point({0, 0}).x, 5.0f, 1e-5f);
    EXPECT_NEAR(copy.transform.transform_point({0, 0}).y, 5.0f, 1e-5f);
}

TEST_F(Transforms, ReparentKeepsTheWorldTransform) {
    root.transform.set_local_position({3, 1, 0});
    root.transform.set_local_rotation(30);
    root.transform.set_local_scale({2, 2, 1});
    Object& other = e.create_persistent("other");
    other.transform.set_local_position({-1, 4, 0});
    other.transform.set_local_scale({0.5f, -0.5f, 1});
    child.transform.set_local_position({1, 1, 0});
    // Root scale 2 and 30 degrees take the local (1, 1) to about (3.73, 3.73). Read before the
    // move, as these values are what re-parenting has to preserve, even under a parent mirrored in
    // y.
    const Vec3 world = child.transform.position();
    const float rot = child.transform.rotation();
    const Vec3 scale = child.transform.lossy_scale();
    child.set_parent(&other);
    expect_near(child.transform.position(), world, "position");
    EXPECT_NEAR(child.transform.rotation(), rot, 1e-3f);
    expect_near(child.transform.lossy_scale(), scale, "scale");
    EXPECT_EQ(other.child(0), &child);
    EXPECT_EQ(root.child_count(), 0u);
    child.set_parent(nullptr);  // back to the root keeps it too
    expect_near(child.transform.position(), world, "at root");
}

TEST_F(Transforms, AnchoredPositionIsRelativeToTheAnchorPoint) {
    root.transform.set_rect({1280, 800});
    child.transform.set_rect({100, 100}, {0, 1});  // anchored to the top left corner
    // The top left corner of a centred 1280 x 800 rectangle is (-640, 400); adding (60, -50) gives
    // the local (-580, 350).
    child.transform.set_anchored_position({60, -50, 0});
    expect_near(child.transform.local_position(), {-580, 350, 0}, "local");
    expect_near(child.transform.anchored_position(), {60, -50, 0}, "anchored");
}

TEST_F(Transforms, UpVectorAndRotationNormalised) {
    root.transform.set_local_rotation(-90);
    // Angles read back in the range from 0 upwards, so -90 becomes 270. A quarter turn clockwise
    // takes up from (0, 1) to (1, 0).
    EXPECT_NEAR(root.transform.rotation(), 270.0f, 1e-4f);
    EXPECT_NEAR(root.transform.up().x, 1.0f, 1e-5f);
    EXPECT_NEAR(root.transform.up().y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace nestling
