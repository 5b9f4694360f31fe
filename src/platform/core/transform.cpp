/*
 * Derives world values from local ones by walking up the parent chain. For x and y it uses the
 * cached affine maps; z, rotation and lossy scale are worked out afresh on each call. Setters of
 * world and anchored values convert to local ones and go through the local setters, which mark the
 * maps of the subtree stale.
 */
#include "platform/core/transform.h"

#include "platform/core/object.h"

namespace nestling {
namespace {

// fmod keeps the sign of its input, so negatives need the extra turn: -90 becomes 270, and 725
// becomes 5.
float normalise_degrees(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0.0f) r += 360.0f;
    return r;
}

}  // namespace

const Transform* Transform::parent() const {
    const Object* p = owner_.parent();
    return p ? &p->transform : nullptr;
}

const Affine2& Transform::local_matrix() const {
    if (!local_valid_) {
        local_ =
            Affine2::trs(local_position_.xy(), local_rotation_, {local_scale_.x, local_scale_.y});
        local_valid_ = true;
    }
    return local_;
}

const Affine2& Transform::local_to_world() const {
    if (!world_valid_) {
        const Transform* p = parent();
        // The parent's map goes on the left, so the local map applies first. Asking for it also
        // validates every map above before this one is marked valid.
        world_ = p ? p->local_to_world() * local_matrix() : local_matrix();
        world_valid_ = true;
    }
    return world_;
}

void Transform::moved() {
    if (!world_valid_) return;
    world_valid_ = false;
    for (const auto& child : owner_.children()) child->transform.moved();
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return local_position_;
    const Vec2 xy = p->local_to_world().apply(local_position_.xy());
    const Vec3 pp = p->position();
    // z is not part of the 2D maps: a parent at z 10 with z scale 0.5 puts local z 2 at 11.
    return {xy.x, xy.y, pp.z + local_position_.z * p->lossy_scale().z};
}

void Transform::set_position(Vec3 w) {
    const Transform* p = parent();
    if (!p) {
        set_local_position(w);
        return;
    }
    const Vec2 xy = p->world_to_local().apply(w.xy());
    const float pz = p->lossy_scale().z;
    // With a parent z scale of 0 no local z could reach the target, so the old one is kept.
    const float z = pz != 0.0f ? (w.z - p->position().z) / pz : local_position_.z;
    set_local_position({xy.x, xy.y, z});
}

float Transform::rotation() const {
    const Transform* p = parent();
    return normalise_degrees(p ? p->rotation() + local_rotation_ : local_rotation_);
}

void Transform::set_rotation(float degrees) {
    const Transform* p = parent();
    // Under a parent turned by 300, a world rotation of 30 gives -270, stored as 90. A root stores
    // the angle just as given.
    set_local_rotation(p ? normalise_degrees(degrees - p->rotation()) : degrees);
}

Vec3 Transform::lossy_scale() const {
    const Transform* p = parent();
    if (!p) return local_scale_;
    const Vec3 ps = p->lossy_scale();
    return {ps.x * local_scale_.x, ps.y * local_scale_.y, ps.z * local_scale_.z};
}

Vec2 Transform::up() const {
    const float r = rotation() * (3.14159265358979f / 180.0f);
    return {-std::sin(r), std::cos(r)};
}

// No map is marked stale here, since the maps depend only on position, rotation and scale.
void Transform::set_rect(Vec2 size, Vec2 anchor, Vec2 pivot) {
    has_rect_ = true;
    size_ = size;
    anchor_ = anchor;
    pivot_ = pivot;
}

// The vector from the parent's pivot to the anchor point: parent width 100, pivot 0.5 and anchor 1
// give 50. Without a parent rectangle it is zero, so anchored and local positions agree.
Vec2 Transform::anchor_offset() const {
    const Transform* p = parent();
    if (!p || !p->has_rect_) return {};
    return {(anchor_.x - p->pivot_.x) * p->size_.x, (anchor_.y - p->pivot_.y) * p->size_.y};
}

Vec3 Transform::anchored_position() const {
    const Vec2 o = anchor_offset();
    return {local_position_.x - o.x, local_position_.y - o.y, local_position_.z};
}

void Transform::set_anchored_position(Vec3 a) {
    const Vec2 o = anchor_offset();
    set_local_position({a.x + o.x, a.y + o.y, a.z});
}

void Transform::copy_values_from(const Transform& o) {
    local_position_ = o.local_position_;
    local_rotation_ = o.local_rotation_;
    local_scale_ = o.local_scale_;
    has_rect_ = o.has_rect_;
    size_ = o.size_;
    anchor_ = o.anchor_;
    pivot_ = o.pivot_;
    // The fields were written directly, past the setters, so the maps must be marked stale here.
    changed();
}

}  // namespace nestling
