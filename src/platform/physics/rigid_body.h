#pragma once
// The one moving body of the game (the crawling runner's baby). Each physics step, over the
// scaled tick delta dt:
//   velocity += (0, -kGravity x gravity_scale) x dt + (forces / mass) x dt
//   position += velocity x dt
// then, when moving down, it lands on the highest solid (non-trigger) collider of its own world
// whose top it crossed: its collider's bottom rests on the top of that collider's bounds and the
// vertical velocity becomes 0. It lands only through a solid collider of its own object (none:
// it falls through everything). No side collisions, no friction, no bounce.
//
// At time scale 0 nothing moves and forces wait for the next step that has time in it.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace nestling {

class Collider;

class RigidBody : public Cloneable<RigidBody> {
public:
    static constexpr float kGravity = 9.81f;  // world units / s², along world -y

    Vec2 velocity{};  // world units / s
    float gravity_scale = 1.0f;
    float mass = 1.0f;  // > 0; forces on a body without mass are ignored

    // Applied over the next physics step only; forces given before it add up.
    void add_force(Vec2 force) { force_ = force_ + force; }

protected:
    void on_attached() override;
    void on_detached() override;

private:
    friend class Physics;
    // One step of dt scaled seconds among the colliders taking part, whose world shapes were
    // built this step. True when the body moved.
    bool advance(float dt, const std::vector<std::shared_ptr<Collider>>& present);
    // The first solid collider of this object that takes part; nullptr when none.
    Collider* feet() const;

    Vec2 force_{};
};

}  // namespace nestling
