#pragma once
// Position, rotation about z and scale of an object relative to its parent, plus the rectangle
// data of interface objects (size, anchor, pivot) from which anchored positions derive.
//
// Units: world objects are in world units (the camera shows 16 x 10); interface objects sit
// under a canvas whose scale is 1/80, so their local numbers are canvas units.
#include <bit>
#include <cstdint>

#include "platform/core/math.h"

namespace nestling {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Local values, relative to the parent. Setting the very value a transform already has
    // (bit for bit: -0 is not 0) changes nothing, so an animation holding a pose keeps the maps
    // below it.
    Vec3 local_position() const { return local_position_; }
    void set_local_position(Vec3 p) {
        if (same_bits(p, local_position_)) return;
        local_position_ = p;
        changed();
    }
    float local_rotation() const { return local_rotation_; }  // degrees about z
    void set_local_rotation(float degrees) {
        if (same_bits(degrees, local_rotation_)) return;
        local_rotation_ = degrees;
        changed();
    }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_scale(Vec3 s) {
        if (same_bits(s, local_scale_)) return;
        local_scale_ = s;
        changed();
    }

    // World values. Rotation is the sum of the chain's rotations, normalised to [0, 360);
    // lossy scale is the component-wise product of the chain's scales (exact without rotation).
    Vec3 position() const;
    void set_position(Vec3 p);
    float rotation() const;
    void set_rotation(float degrees);
    Vec3 lossy_scale() const;
    Vec2 up() const;  // unit vector of the world rotation, independent of scale

    // Interface rectangle. An anchor is a point in the parent's rectangle (0..1 per axis); the
    // anchored position is the pivot's offset from that anchor point, in the parent's units.
    bool has_rect() const { return has_rect_; }
    void set_rect(Vec2 size, Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f});
    Vec2 size() const { return size_; }
    void set_size(Vec2 s) {
        size_ = s;
        has_rect_ = true;
    }
    Vec2 anchor() const { return anchor_; }
    Vec2 pivot() const { return pivot_; }
    Vec3 anchored_position() const;
    void set_anchored_position(Vec3 p);
    // The rectangle in local units (pivot at the origin).
    Rect local_rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

    // Maps between this object's local space and the world (x, y only). Kept from call to
    // call until this transform or one above it changes.
    const Affine2& local_to_world() const;
    Affine2 world_to_local() const { return local_to_world().inverse(); }
    Vec2 transform_point(Vec2 local) const { return local_to_world().apply(local); }
    Vec2 inverse_transform_point(Vec2 world) const { return world_to_local().apply(world); }

    // Copies every value, as copying an object does.
    void copy_values_from(const Transform& other);
    // The parent changed (the object was moved in the tree): the world map is stale.
    void moved();

private:
    static bool same_bits(float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    }
    static bool same_bits(Vec3 a, Vec3 b) {
        return same_bits(a.x, b.x) && same_bits(a.y, b.y) && same_bits(a.z, b.z);
    }
    // A local value changed: both maps are stale.
    void changed() {
        local_valid_ = false;
        moved();
    }
    const Affine2& local_matrix() const;
    Vec2 anchor_offset() const;
    const Transform* parent() const;

    Object& owner_;
    Vec3 local_position_{};
    float local_rotation_ = 0.0f;
    Vec3 local_scale_{1.0f, 1.0f, 1.0f};
    bool has_rect_ = false;
    Vec2 size_{100.0f, 100.0f};
    Vec2 anchor_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    // Invariant: a valid map has valid maps all the way up, so an invalid one has invalid maps
    // all the way down, and moved() stops at the first one already invalid.
    mutable Affine2 world_{};
    mutable bool world_valid_ = false;
    // The local map, kept until a local value changes: a child that only rides along with a
    // moving parent costs one product, not a sine and a cosine.
    mutable Affine2 local_{};
    mutable bool local_valid_ = false;
};

}  // namespace nestling
