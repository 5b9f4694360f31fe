/*
 * Keeps the registered colliders and bodies and runs the physics phase over them. A step gathers
 * the colliders in play into present_, moves the bodies against them, then hands the same list to
 * the trigger phase. Point queries go through the full list instead and test each collider afresh,
 * so they don't depend on a step having run.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace nestling {

Physics::Physics(Engine& engine) : engine_(engine) {}
Physics::~Physics() = default;

void Physics::add(Collider& c) {
    c.serial_ = next_serial_++;
    c.detached_ = false;
    c.detached_from_ = nullptr;
    // A collider attached again before the sweep is still in the list; pushing it would enter it
    // twice.
    if (c.listed_) return;
    c.listed_ = true;
    colliders_.push_back(std::static_pointer_cast<Collider>(c.shared_from_this()));
}

// The list drops detached colliders at the next step or query, in one pass: unloading a scene
// of n colliders costs n, not n squared.
void Physics::remove(Collider& c) {
    c.detached_ = true;
    c.detached_from_ = c.object().scene();
    departed_.push_back(c.object().shared_from_this());
    ++detached_;
}

// The count lets a step or query with nothing detached skip the pass. Clearing listed_ lets a
// dropped collider be pushed again if it is attached later.
void Physics::drop_detached() {
    if (detached_ == 0) return;
    detached_ = 0;
    std::erase_if(colliders_, [](const std::weak_ptr<Collider>& w) {
        const auto p = w.lock();
        if (p && !p->detached_) return false;
        if (p) p->listed_ = false;
        return true;
    });
}

void Physics::add(RigidBody& b) {
    bodies_.push_back(std::static_pointer_cast<RigidBody>(b.shared_from_this()));
}

void Physics::remove(RigidBody& b) {
    std::erase_if(bodies_, [&](const std::weak_ptr<RigidBody>& w) {
        const auto p = w.lock();
        return !p || p.get() == &b;
    });
}

void Physics::step() {
    drop_detached();
    // kept_ was emptied at the end of the last step, so departed_ starts empty here, and objects
    // torn down during this step wait there for the next.
    kept_.swap(departed_);
    present_.clear();
    // What takes_part() asks, with the chain above a collider's object walked once for the
    // colliders of one parent, which register together (a grid of patches).
    const Object* parent = nullptr;
    // True matches the null parent above: an object at the root has no chain to fail.
    bool parent_in_play = true;
    for (const auto& w : colliders_) {
        auto c = w.lock();
        if (!c || c->detached_ || !c->enabled() || c->destroy_pending()) continue;
        const Object& o = c->object();
        if (!o.active_self() || o.destroy_pending()) continue;
        if (o.parent() != parent) {
            parent = o.parent();
            parent_in_play = chain_in_play(parent);
        }
        if (!parent_in_play || !(o.persistent() || o.scene()->live())) continue;
        present_.push_back(std::move(c));
    }
    const bool shaped = move_bodies();
    triggers_.step(present_, engine_.scenes().active(), shaped);
    present_.clear();
    kept_.clear();
}

bool Physics::move_bodies() {
    const float dt = engine_.time().delta_time();
    bool any = false, moved = false;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const auto b = bodies_[i].lock();
        if (!b || !in_play(*b)) continue;
        // Shapes are built at the first body in play, before it advances against them; a step
        // without such a body skips the cost here.
        if (!any)
            for (const auto& c : present_) c->world_shape();
        any = true;
        if (b->advance(dt, present_)) moved = true;
    }
    // Bodies that moved may have carried colliders along, so the shapes are rebuilt before the
    // trigger phase reads them.
    if (moved)
        for (const auto& c : present_) c->world_shape();
    return any;
}

// Visits hits in list order until `fn` returns false. The layer test comes before the shape is
// built, as it is cheaper.
template <class Fn>
void Physics::for_each_hit(Vec2 point, std::uint32_t layer_mask, Fn&& fn) {
    drop_detached();
    for (const auto& w : colliders_) {
        const auto c = w.lock();
        if (!c || !c->takes_part()) continue;
        const int layer = c->object().layer;
        // The range check must come first: shifting a 32-bit mask by a negative count or by 32 or
        // more is undefined.
        if (layer < 0 || layer > 31 || !((layer_mask >> layer) & 1u)) continue;
        if (c->world_shape().contains(point) && !fn(*c)) return;
    }
}

std::vector<Collider*> Physics::colliders_at(Vec2 point, std::uint32_t layer_mask) {
    std::vector<Collider*> hits;
    for_each_hit(point, layer_mask, [&](Collider& c) {
        hits.push_back(&c);
        return true;
    });
    return hits;
}

Collider* Physics::collider_2d_at(Vec2 point, std::uint32_t layer_mask) {
    Collider* hit = nullptr;
    for_each_hit(point, layer_mask, [&](Collider& c) {
        // Returning true passes over a 3D box and keeps looking; the false below ends the search
        // at the first 2D hit.
        if (c.is_3d()) return true;
        hit = &c;
        return false;
    });
    return hit;
}

}  // namespace nestling
