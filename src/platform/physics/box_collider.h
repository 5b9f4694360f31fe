#pragma once
// Box colliders. Size and offset are in the object's local units, so the box turns, stretches
// and mirrors with the world transform. A 3D box has the same x-y footprint and a z extent:
//   world z of the object + (centre.z -/+ size.z / 2) x |lossy z scale|.
#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace nestling {

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider> {
public:
    // Without a size the box fits the object when attached (see fit_to_object): add the
    // sprite or set the rectangle first.
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 box_size, Vec2 box_offset = {})
        : size(box_size), offset(box_offset), fit_when_attached_(false) {}

    Vec2 size{1.0f, 1.0f};
    Vec2 offset{};

    // Sizes the box to the object's sprite (its size in local units, centred), else to its
    // interface rectangle (size, and offset to the rectangle's centre from the pivot); an
    // object with neither keeps the box as it is.
    void fit_to_object();

    Rect reach() override;

protected:
    void build_shape(WorldShape& out) const override;
    void on_attached() override;

private:
    bool fit_when_attached_ = true;
};

class BoxCollider3D : public Cloneable<BoxCollider3D, Collider> {
public:
    BoxCollider3D() = default;
    explicit BoxCollider3D(Vec3 box_size, Vec3 box_centre = {})
        : size(box_size), centre(box_centre) {}

    Vec3 size{1.0f, 1.0f, 1.0f};
    Vec3 centre{};

    bool is_3d() const override { return true; }
    // The footprint's reach: z is not bounded.
    Rect reach() override;

protected:
    void build_shape(WorldShape& out) const override;
};

}  // namespace nestling
