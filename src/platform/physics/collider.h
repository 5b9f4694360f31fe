#pragma once
// The base of every collider: a shape attached to an object, solid or a trigger, in the 2D world
// or (a 3D box) the 3D world. Colliders register with the engine's Physics when attached and
// leave it when torn down; Physics holds them weakly.
//
// A collider takes part in physics (triggers, point hits, landing) while it is enabled, not
// awaiting destruction, on an object active in the hierarchy that no pending destroy covers, in
// a live scene or the persistent set. A scene being built in the background is not live yet.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/physics/world_shape.h"

namespace nestling {

class Object;
class Scene;

class Collider : public Component {
public:
    // A trigger reports overlaps and is never stood on; a pair reports only if one of the two
    // is a trigger.
    bool is_trigger = false;

    virtual bool is_3d() const { return false; }
    bool takes_part() const;

    // The shape in world units from the transform as it is now (rebuilt on each call).
    const WorldShape& world_shape();
    // A box in world units that holds that shape, never smaller than its bounds, found more
    // cheaply where a kind of collider can (by default: the shape's bounds, rebuilt).
    virtual Rect reach() { return world_shape().bounds(); }

protected:
    Collider() = default;
    Collider(const Collider& other);

    // Fills `out` from the object's transform and this collider's local data.
    virtual void build_shape(WorldShape& out) const = 0;
    void on_attached() override;
    void on_detached() override;

private:
    friend class Physics;
    friend class Triggers;
    friend class RigidBody;
    WorldShape shape_;
    std::uint64_t serial_ = 0;  // order of registering, from 1: fixes the order of events
    // What the trigger phase last saw of it (see Triggers): the step it last took part in; its
    // shape and trigger flag, the step it last needed them in, and whether either differed
    // from the step before.
    std::uint64_t present_in_ = 0;
    WorldShape stepped_shape_;
    bool stepped_trigger_ = false;
    std::uint64_t stepped_in_ = 0;
    bool changed_ = true;
    bool heard_ = false;  // its object had a behaviour at the last step
    bool detached_ = false;
    bool listed_ = false;  // in Physics' list (a detached one stays there until dropped)
    // The scene the object belonged to when it was torn down (nullptr: persistent). An end
    // event for a collider whose scene has since been unloaded is not sent.
    const Scene* detached_from_ = nullptr;
};

// Whether a physics component's object is in play: active in the hierarchy, no pending destroy
// on it or above it, live. Shared by colliders and rigid bodies.
bool in_play(const Component& c);
// Whether an object (nullptr: none) and every one above it are active, no destroy pending.
bool chain_in_play(const Object* o);

}  // namespace nestling
