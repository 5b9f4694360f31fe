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

}  // namespace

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
