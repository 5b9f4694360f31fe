/*
 * Moves a body one step at a time: gravity and forces change the velocity, the velocity gives a
 * displacement, and a downward displacement is cut short at the highest top it would cross. The
 * step reads world shapes without building them, so they must be current before it runs.
 */
#include "platform/physics/rigid_body.h"

#include <limits>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace nestling {
namespace {

// A body resting on a top sits there up to rounding; this much below the top still stands on it.
constexpr float kRestTolerance = 1e-3f;

}  // namespace

void RigidBody::on_attached() { engine().physics().add(*this); }
void RigidBody::on_detached() { engine().physics().remove(*this); }

Collider* RigidBody::feet() const {
    for (const auto& comp : object().components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && !c->is_trigger && c->takes_part())
            return c;
    return nullptr;
}

bool RigidBody::advance(float dt, const std::vector<std::shared_ptr<Collider>>& present) {
    if (dt <= 0.0f) return false;
    velocity.y = velocity.y - kGravity * gravity_scale * dt;
    if (mass > 0.0f) velocity = velocity + Vec2{force_.x / mass * dt, force_.y / mass * dt};
    // Cleared even when the mass is 0, so ignored forces do not pile up.
    force_ = {};
    Vec2 moved = velocity * dt;
    if (moved.x == 0.0f && moved.y == 0.0f) return false;

    Collider* own = feet();
    if (own && moved.y < 0.0f) {
        const WorldShape& body = own->shape_;
        const Rect before = body.bounds();
        const float bottom = before.y + moved.y;
        // Ground is matched against the x range after the move, not along the path.
        const float left = before.x + moved.x, right = left + before.w;
        float top = -std::numeric_limits<float>::infinity();
        for (const auto& g : present) {
            if (g->is_trigger || &g->object() == &object() || g->is_3d() != own->is_3d()) continue;
            const WorldShape& ground = g->shape_;
            const Rect& b = ground.bounds();
            const float g_top = b.y + b.h;
            if (right < b.x || b.x + b.w < left) continue;
            if (body.has_depth() &&
                (body.z_max() < ground.z_min() || ground.z_max() < body.z_min()))
                continue;
            // With a top at 2, a bottom going from 2.1 to 1.9 lands and moved.y becomes -0.1; one
            // starting at 1.5 is already below that top and falls on.
            if (before.y >= g_top - kRestTolerance && bottom < g_top && g_top > top) top = g_top;
        }
        if (top > -std::numeric_limits<float>::infinity()) {
            moved.y = top - before.y;
            velocity.y = 0.0f;
        }
    }
    Transform& t = object().transform;
    t.set_position(t.position() + Vec3{moved.x, moved.y, 0.0f});
    return true;
}

}  // namespace nestling
