#pragma once
// A collider's shape in world units, rebuilt from its object's transform when asked. Overlap
// and point tests are in x-y; a shape with depth (a 3D box) also has a z extent, and shapes with
// and without depth never overlap: the 2D and 3D worlds do not meet.
//
// Touching counts: intervals, edges and boundaries are closed.
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace nestling {

class WorldShape {
public:
    enum class Kind { Polygon, Circle };

    // An outline given in local units (moved by `offset`, then mapped to the world by `m`).
    // `convex` says separating axes apply; a concave outline is tested exactly by its edges.
    void set_outline(const Affine2& m, std::span<const Vec2> local, Vec2 offset, bool convex);
    void set_circle(Vec2 centre, float radius);
    void set_depth(float z_min, float z_max);

    Kind kind() const { return kind_; }
    // Polygon: the world outline in order (a box: its four corners).
    std::span<const Vec2> points() const { return points_; }
    Vec2 centre() const { return centre_; }
    float radius() const { return radius_; }
    // The axis-aligned box around the shape in x-y.
    const Rect& bounds() const { return bounds_; }
    bool has_depth() const { return has_depth_; }
    float z_min() const { return z_min_; }
    float z_max() const { return z_max_; }

    bool overlaps(const WorldShape& other) const;
    // Even-odd for outlines, so a concave outline is exact; z is not tested.
    bool contains(Vec2 p) const;

private:
    Kind kind_ = Kind::Polygon;
    std::vector<Vec2> points_;  // storage kept between rebuilds: no allocation in steady state
    bool convex_ = true;
    Vec2 centre_{};
    float radius_ = 0.0f;
    Rect bounds_{};
    bool has_depth_ = false;
    float z_min_ = 0.0f, z_max_ = 0.0f;
};

// Whether a closed outline is convex (either winding; collinear points allowed).
bool is_convex_outline(std::span<const Vec2> points);

}  // namespace nestling
