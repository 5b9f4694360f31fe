/*
 * Ties a collider to the engine's Physics and decides whether it counts at this moment. Nothing
 * about being in play is cached: each call walks up the parents again.
 */
#include "platform/physics/collider.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/physics.h"

namespace nestling {

bool chain_in_play(const Object* o) {
    for (; o; o = o->parent())
        if (!o->active_self() || o->destroy_pending()) return false;
    return true;
}

bool in_play(const Component& c) {
    if (!c.enabled() || c.destroy_pending()) return false;
    const Object& obj = c.object();
    // Persistence is asked first, since a persistent object may have no scene to ask.
    return chain_in_play(&obj) && (obj.persistent() || obj.scene()->live());
}

// A copy is a new collider: it registers afresh and has no history.
Collider::Collider(const Collider& other)
    : Component(other), is_trigger(other.is_trigger), shape_(other.shape_) {}

bool Collider::takes_part() const { return !detached_ && in_play(*this); }

// The reference is to the collider's own shape_, so the next call overwrites what it shows.
const WorldShape& Collider::world_shape() {
    build_shape(shape_);
    return shape_;
}

void Collider::on_attached() { engine().physics().add(*this); }

void Collider::on_detached() { engine().physics().remove(*this); }

}  // namespace nestling
