#pragma once
// A collider's shape in world units, rebuilt from its object's transform when asked. Overlap
// and point tests are in x-y; a shape with depth (a 3D box) also has a z extent, and shapes with
// and without depth never overlap: the 2D and 3D worlds do not meet.
//
// Touching counts for overlaps: intervals, edges and boundaries are closed.
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace nestling {

class WorldShape {
public:
    // An outline given in local units (moved by `offset`, then mapped to the world by `m`).
    // `convex` says separating axes apply; a concave outline is tested exactly by its edges.
    void set_outline(const Affine2& m, std::span<const Vec2> local, Vec2 offset, bool convex);
    void set_circle(Vec2 centre, float radius);
    void set_depth(float z_min, float z_max);

    // Circle only.
    Vec2 centre() const { return centre_; }
    float radius() const { return radius_; }
    // The axis-aligned box around the shape in x-y.
    const Rect& bounds() const { return bounds_; }
    bool has_depth() const { return has_depth_; }
    float z_min() const { return z_min_; }
    float z_max() const { return z_max_; }

    bool overlaps(const WorldShape& other) const;
    // Closed for circles and convex outlines; even-odd for a concave outline, so a point in its
    // notch misses. z is not tested.
    bool contains(Vec2 p) const;

    // Exactly the same shape (a NaN anywhere never compares equal).
    friend bool operator==(const WorldShape&, const WorldShape&) = default;

private:
    enum class Kind { Polygon, Circle };
    Kind kind_ = Kind::Polygon;
    // Polygon: the world outline in order (a box: its four corners). The storage is kept
    // between rebuilds: no allocation in steady state.
    std::vector<Vec2> points_;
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
