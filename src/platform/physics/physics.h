#pragma once
// The engine's physics: every collider and rigid body registers here when attached and leaves
// when torn down (held weakly). Each tick's physics phase (Engine::tick) runs step():
//   1. the colliders taking part (see Collider);
//   2. while a rigid body is in play, every world shape, then the bodies move over the scaled
//      tick delta and land (see RigidBody), and the shapes follow them;
//   3. trigger contacts are found and their events sent (see Triggers, which builds the world
//      shapes it needs when step 2 did not).
// Point queries read the transforms as they are at the call.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/triggers.h"

namespace nestling {

class Engine;
class Object;
class Collider;
class RigidBody;

class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;

    explicit Physics(Engine& engine);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void step();

    // Every collider taking part whose shape contains the world point, 3D boxes by their x-y
    // footprint, triggers included, on an object whose layer is in the mask (bit 1 << layer).
    // In order of registering; the caller picks among them (the pointer by draw order). The
    // pointers stay valid until the end of the tick.
    std::vector<Collider*> colliders_at(Vec2 point, std::uint32_t layer_mask = kAllLayers);
    // The first 2D collider so found, or nullptr: "is anything of these layers here".
    Collider* collider_2d_at(Vec2 point, std::uint32_t layer_mask = kAllLayers);

private:
    friend class Collider;
    friend class RigidBody;
    void add(Collider& c);
    void remove(Collider& c);
    void add(RigidBody& b);
    void remove(RigidBody& b);
    template <class Fn>
    void for_each_hit(Vec2 point, std::uint32_t layer_mask, Fn&& fn);
    void drop_detached();
    // Step 2; whether a body was in play (and so every shape is built).
    bool move_bodies();

    Engine& engine_;
    std::uint64_t next_serial_ = 1;
    std::vector<std::weak_ptr<Collider>> colliders_;  // in order of registering
    std::size_t detached_ = 0;  // colliders detached since colliders_ last dropped them
    std::vector<std::weak_ptr<RigidBody>> bodies_;  // in order of registering
    // Objects of colliders torn down since the last step: kept alive until the end events that
    // name them have been sent. `kept_` holds them during the step.
    std::vector<std::shared_ptr<Object>> departed_, kept_;
    std::vector<std::shared_ptr<Collider>> present_;  // this step's, reused
    Triggers triggers_;
};

}  // namespace nestling
