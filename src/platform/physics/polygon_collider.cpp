/*
 * Keeps a polygon's local outline together with its convexity, worked out once per change of
 * points, so that building the world shape only maps points and passes the flag on.
 */
#include "platform/physics/polygon_collider.h"

#include <utility>

#include "platform/core/object.h"

namespace nestling {

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points, Vec2 polygon_offset)
    : offset(polygon_offset) {
    set_points(std::move(points));
}

void PolygonCollider2D::set_points(std::vector<Vec2> points) {
    points_ = std::move(points);
    convex_ = is_convex_outline(points_);
}

void PolygonCollider2D::build_shape(WorldShape& out) const {
    out.set_outline(object().transform.local_to_world(), points_, offset, convex_);
}

}  // namespace nestling
