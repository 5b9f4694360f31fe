/*
 * Drops a unit box with a rigid body and checks its speed and height after a set number of ticks.
 * The fixture places ground and body and steps the engine; the tests then work out the expected
 * speed with the same order of float operations, gravity first and force after, because many
 * checks ask for exact equality. A table at the end builds a new engine for each pairing of
 * colliders to show which of them hold the body up.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"

namespace nestling {
namespace {

const float kDt = static_cast<float>(Time::kTick);

// Ground with its top at y 0; a 1 x 1 baby whose bottom starts at y 2.5.
class Runner : public ::testing::Test {
protected:
    Runner() {
        Object& g = e.create_persistent("ground");
        g.transform.set_position({0, -1, 0});
        g.add<BoxCollider2D>(Vec2{20, 2});
        baby.transform.set_position({0, 3, 0});
        baby.add<BoxCollider2D>(Vec2{1, 1});
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) e.tick();
    }
    float y() const { return baby.transform.position().y; }

    Engine e;
    // Members are built before the constructor body runs, so the rigid body joins the object
    // before its collider does. The engine must stay declared first, because baby and body are
    // made from it.
    Object& baby = e.create_persistent("baby");
    RigidBody& body = baby.add<RigidBody>();
};

TEST_F(Runner, FallsUnderGravityThenRestsOnTheGround) {
    e.tick();
    const float v = 0.0f - 9.81f * kDt;
    EXPECT_EQ(body.velocity.y, v);
    // The step changes the speed first and then moves by the new speed, so one tick already lowers
    // the box by 9.81 x kDt x kDt.
    EXPECT_EQ(y(), 3.0f + v * kDt);

    ticks(120);
    EXPECT_NEAR(y(), 0.5f, 1e-5f);
    EXPECT_EQ(body.velocity.y, 0.0f);
    ticks(60);
    EXPECT_NEAR(y(), 0.5f, 1e-5f);
}

TEST_F(Runner, AForceActsForOneStepAndForcesStack) {
    ticks(120);
    body.add_force({0, 200});
    body.add_force({0, 200});
    e.tick();
    float v = 0.0f - 9.81f * kDt;
    // The two pushes sum to 400 on a mass of 1. Adding them before gravity could round differently
    // and break the exact comparison.
    v = v + 400.0f / 1.0f * kDt;
    EXPECT_EQ(body.velocity.y, v);
    e.tick();
    EXPECT_EQ(body.velocity.y, v - 9.81f * kDt);  // no force left
    EXPECT_GT(y(), 0.5f);

    ticks(120);  // back down
    EXPECT_NEAR(y(), 0.5f, 1e-5f);
}

TEST_F(Runner, MassAndGravityScaleShapeTheStep) {
    body.mass = 2;
    body.gravity_scale = 0.5f;
    body.add_force({10, 0});
    e.tick();
    EXPECT_EQ(body.velocity.x, 10.0f / 2.0f * kDt);
    EXPECT_EQ(body.velocity.y, 0.0f - 9.81f * 0.5f * kDt);
}

TEST_F(Runner, TimeScaleZeroStopsItAndAForceWaitsForTime) {
    ticks(10);
    const float y0 = y();
    const Vec2 v0 = body.velocity;
    e.time().set_time_scale(0);
    // Given while no time passes, the force has to outlast 30 idle ticks and then act in full on
    // the first tick that moves.
    body.add_force({0, 400});
    ticks(30);
    EXPECT_EQ(y(), y0);
    EXPECT_EQ(body.velocity, v0);

    e.time().set_time_scale(1);
    e.tick();
    float v = v0.y - 9.81f * kDt;
    v = v + 400.0f * kDt;
    EXPECT_EQ(body.velocity.y, v);
}

TEST(RigidBodyLanding, OnlyOnASolidColliderOfItsOwnWorldThroughASolidOfItsOwn) {
    struct Case {
        const char* what;
        bool body_3d, body_trigger, ground_3d, ground_trigger;
        float ground_z;
        bool lands;
    };
    const Case cases[] = {
        {"2D on 2D", false, false, false, false, 0, true},
        {"on a trigger", false, false, false, true, 0, false},
        {"as a trigger", false, true, false, false, 0, false},
        {"3D on 2D", true, false, false, false, 0, false},
        {"3D on 3D", true, false, true, false, 0.5f, true},
        {"3D on 3D elsewhere in z", true, false, true, false, 2, false},
    };
    for (const Case& c : cases) {
        Engine e;
        Object& g = e.create_persistent("ground");
        // At z 0.5 the 3D ground spans z 0 to 1 and meets the body's -0.5 to 0.5; at z 2 it spans
        // 1.5 to 2.5 and the body falls past.
        g.transform.set_position({0, -1, c.ground_z});
        Collider& ground = c.ground_3d
                               ? static_cast<Collider&>(g.add<BoxCollider3D>(Vec3{20, 2, 1}))
                               : g.add<BoxCollider2D>(Vec2{20, 2});
        ground.is_trigger = c.ground_trigger;
        Object& baby = e.create_persistent("baby");
        baby.transform.set_position({0, 1, 0});
        Collider& feet = c.body_3d ? static_cast<Collider&>(baby.add<BoxCollider3D>())
                                   : baby.add<BoxCollider2D>(Vec2{1, 1});
        feet.is_trigger = c.body_trigger;
        baby.add<RigidBody>();
        for (int i = 0; i < 60; ++i) e.tick();
        if (c.lands)
            EXPECT_NEAR(baby.transform.position().y, 0.5f, 1e-5f) << c.what;
        else
            EXPECT_LT(baby.transform.position().y, -1.0f) << c.what;
    }
}

}  // namespace
}  // namespace nestling
