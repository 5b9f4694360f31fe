#pragma once
// A circle in the object's local units. It stays a circle under any transform: its world radius
// is the radius times the larger absolute world scale of the two axes.
#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace nestling {

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider> {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float r, Vec2 circle_offset = {})
        : radius(r), offset(circle_offset) {}

    float radius = 0.5f;
    Vec2 offset{};

protected:
    void build_shape(WorldShape& out) const override;
};

}  // namespace nestling
