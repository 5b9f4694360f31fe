#pragma once
// A polygon outline in the object's local units, convex or concave (not self-crossing). Convex
// outlines overlap by separating axes; concave ones exactly, by their edges and containment.
// The point test is even-odd, so a point in a notch of a concave outline misses.
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace nestling {

class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider> {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points, Vec2 polygon_offset = {});

    Vec2 offset{};

    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points);

protected:
    void build_shape(WorldShape& out) const override;

private:
    std::vector<Vec2> points_;
    bool convex_ = true;  // of points_, which an affine map keeps
};

}  // namespace nestling
