#include "platform/physics/box_collider.h"

#include <array>
#include <cmath>

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace nestling {
namespace {

void build_box(const Object& o, Vec2 size, Vec2 offset, WorldShape& out) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const std::array<Vec2, 4> corners{Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}};
    out.set_outline(o.transform.local_to_world(), corners, offset, true);
}

// The box's corners lie within its mapped centre plus or minus the mapped half sides' absolute
// components. Widened by far more than the rounding by which the corners, mapped one by one,
// may come out beyond that (a few units in the last place of the largest term summed); a NaN
// makes every side of the box compare false, so it touches everything.
Rect box_reach(const Object& o, Vec2 size, Vec2 offset) {
    const Affine2& m = o.transform.local_to_world();
    const Vec2 c = m.apply(offset);
    const float hx = std::abs(size.x) * 0.5f, hy = std::abs(size.y) * 0.5f;
    const float terms = std::abs(m.tx) + std::abs(m.ty) +
                        (std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d)) *
                            (std::abs(offset.x) + std::abs(offset.y) + hx + hy);
    const float slack = 1e-5f * terms;
    const float ex = std::abs(m.a) * hx + std::abs(m.c) * hy + slack;
    const float ey = std::abs(m.b) * hx + std::abs(m.d) * hy + slack;
    return {c.x - ex, c.y - ey, 2.0f * ex, 2.0f * ey};
}

}  // namespace

Rect BoxCollider2D::reach() { return box_reach(object(), size, offset); }
Rect BoxCollider3D::reach() { return box_reach(object(), {size.x, size.y}, {centre.x, centre.y}); }

void BoxCollider2D::fit_to_object() {
    const Object& o = object();
    if (const auto* sr = o.get<SpriteRenderer>(); sr && !sr->sprite.empty()) {
        size = {sr->sprite.world_width(), sr->sprite.world_height()};
        offset = {};
    } else if (o.transform.has_rect()) {
        const Rect r = o.transform.local_rect();
        size = {r.w, r.h};
        offset = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
}

void BoxCollider2D::on_attached() {
    if (fit_when_attached_) {
        fit_when_attached_ = false;
        fit_to_object();
    }
    Collider::on_attached();
}

void BoxCollider2D::build_shape(WorldShape& out) const { build_box(object(), size, offset, out); }

void BoxCollider3D::build_shape(WorldShape& out) const {
    const Object& o = object();
    build_box(o, {size.x, size.y}, {centre.x, centre.y}, out);
    const float z = o.transform.position().z;
    const float sz = std::abs(o.transform.lossy_scale().z);
    out.set_depth(z + (centre.z - size.z * 0.5f) * sz, z + (centre.z + size.z * 0.5f) * sz);
}

}  // namespace nestling
