/*
 * Builds outlines and circles in world units and answers overlap and point questions about them.
 * An overlap test goes from cheap to exact: depth, emptiness and bounding boxes first, then a test
 * chosen by the two kinds and by convexity. The setters refresh the bounds along with the shape,
 * because overlaps and the polygon point test reject by them. Outlines are closed, so the edge
 * after the last point returns to the first. Several helpers read the first point and rely on
 * their callers to turn empty outlines away.
 */
#include "platform/physics/world_shape.h"

#include <algorithm>

namespace nestling {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// > 0 when c lies left of the line a -> b.
float orient(Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - a); }

bool rects_touch(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// p is collinear with a-b: whether it lies on the segment.
bool within_segment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool segments_touch(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    // Each value tells on which side of one segment's line an end of the other lies. For
    // (0,0)-(2,2) against (0,2)-(2,0) they are -4, 4, 4 and -4: the signs differ in both pairs, so
    // the segments cross.
    const float d1 = orient(q1, q2, p1), d2 = orient(q1, q2, p2);
    const float d3 = orient(p1, p2, q1), d4 = orient(p1, p2, q2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // A zero puts that end on the other segment's line, which is what within_segment needs for its
    // box check to be enough.
    return (d1 == 0 && within_segment(q1, q2, p1)) || (d2 == 0 && within_segment(q1, q2, p2)) ||
           (d3 == 0 && within_segment(p1, p2, q1)) || (d4 == 0 && within_segment(p1, p2, q2));
}

float distance_sq_to_segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len_sq = dot(ab, ab);
    // An edge between two equal points has no length to divide by; t = 0 then measures to that
    // point.
    float t = len_sq > 0.0f ? dot(p - a, ab) / len_sq : 0.0f;
    // Past an end, the end itself is nearest: for the segment (0,0)-(4,0) and p at (6,1), t is
    // 1.5, becomes 1, and the squared distance is 5.
    t = std::clamp(t, 0.0f, 1.0f);
    const Vec2 d = p - (a + ab * t);
    return dot(d, d);
}

// Closed test for a convex outline of either winding.
bool convex_contains(std::span<const Vec2> pts, Vec2 p) {
    bool left = false, right = false;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const float o = orient(pts[i], pts[(i + 1) % n], p);
        // A point on an edge's line gives 0 and sets neither flag, which is how the boundary
        // counts as inside.
        if (o > 0) left = true;
        if (o < 0) right = true;
        if (left && right) return false;
    }
    return true;
}

bool even_odd_contains(std::span<const Vec2> pts, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec2 a = pts[i], b = pts[j];
        // The first condition holds only when the two ends differ in y, so horizontal edges are
        // skipped before the division by b.y - a.y. It also counts a vertex level with p once, not
        // twice, where the outline passes through that height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

struct Interval {
    float lo, hi;
};

Interval project(std::span<const Vec2> pts, Vec2 axis) {
    Interval r{dot(pts[0], axis), dot(pts[0], axis)};
    for (Vec2 p : pts) {
        const float d = dot(p, axis);
        r.lo = std::min(r.lo, d);
        r.hi = std::max(r.hi, d);
    }
    return r;
}

// Whether some edge of `a` separates the two convex outlines.
bool edge_separates(std::span<const Vec2> a, std::span<const Vec2> b) {
    for (std::size_t i = 0, n = a.size(); i < n; ++i) {
        const Vec2 e = a[(i + 1) % n] - a[i];
        const Vec2 axis{-e.y, e.x};
        // Two equal neighbouring points give a zero axis, on which everything projects to 0 and no
        // gap can show.
        if (axis.x == 0.0f && axis.y == 0.0f) continue;
        const Interval pa = project(a, axis), pb = project(b, axis);
        if (pa.hi < pb.lo || pb.hi < pa.lo) return true;
    }
    return false;
}

// Two outlines of any shape meet when their edges touch or one lies inside the other.
bool outlines_meet(std::span<const Vec2> a, bool a_convex, std::span<const Vec2> b, bool b_convex) {
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (segments_touch(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()]))
                return true;
    auto inside = [](std::span<const Vec2> pts, bool convex, Vec2 p) {
        return convex ? convex_contains(pts, p) : even_odd_contains(pts, p);
    };
    // No edges touch at this point, so an outline is either wholly inside the other or wholly
    // outside it, and one point of each decides.
    return inside(a, a_convex, b[0]) || inside(b, b_convex, a[0]);
}

bool circle_meets_outline(Vec2 c, float r, std::span<const Vec2> pts, bool convex) {
    // A small circle deep inside an outline reaches none of its edges, so the centre has to be
    // tested first.
    if (convex ? convex_contains(pts, c) : even_odd_contains(pts, c)) return true;
    const float r_sq = r * r;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i)
        if (distance_sq_to_segment(c, pts[i], pts[(i + 1) % n]) <= r_sq) return true;
    return false;
}

}  // namespace

void WorldShape::set_outline(const Affine2& m, std::span<const Vec2> local, Vec2 offset,
                             bool convex) {
    kind_ = Kind::Polygon;
    convex_ = convex;
    // Depth is dropped on each rebuild, here and in set_circle, so set_depth has to be called
    // after them.
    has_depth_ = false;
    points_.resize(local.size());
    if (points_.empty()) {
        bounds_ = {};
        return;
    }
    // The box starts from the first mapped point; starting from zero would stretch it to the
    // origin.
    Vec2 lo = m.apply(local[0] + offset), hi = lo;
    for (std::size_t i = 0; i < local.size(); ++i) {
        const Vec2 p = m.apply(local[i] + offset);
        points_[i] = p;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    bounds_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void WorldShape::set_circle(Vec2 centre, float radius) {
    kind_ = Kind::Circle;
    has_depth_ = false;
    centre_ = centre;
    // The sign is dropped so that the box keeps a width that is not negative: radius -2 at (5, 5)
    // gives a box from 3 to 7 on both axes.
    radius_ = std::abs(radius);
    bounds_ = {centre.x - radius_, centre.y - radius_, 2.0f * radius_, 2.0f * radius_};
}

void WorldShape::set_depth(float z_min, float z_max) {
    has_depth_ = true;
    z_min_ = std::min(z_min, z_max);
    z_max_ = std::max(z_min, z_max);
}

bool WorldShape::overlaps(const WorldShape& o) const {
    if (has_depth_ != o.has_depth_) return false;
    if (has_depth_ && (z_max_ < o.z_min_ || o.z_max_ < z_min_)) return false;
    const bool empty = kind_ == Kind::Polygon && points_.empty();
    const bool o_empty = o.kind_ == Kind::Polygon && o.points_.empty();
    // Empty outlines must leave here, since project and outlines_meet read the first point.
    if (empty || o_empty || !rects_touch(bounds_, o.bounds_)) return false;

    if (kind_ == Kind::Circle && o.kind_ == Kind::Circle) {
        const Vec2 d = centre_ - o.centre_;
        const float r = radius_ + o.radius_;
        // Squares are compared to spare a root: centres 3 apart with radii 1 and 2 just touch, 9
        // <= 9.
        return dot(d, d) <= r * r;
    }
    if (kind_ == Kind::Circle) return circle_meets_outline(centre_, radius_, o.points_, o.convex_);
    if (o.kind_ == Kind::Circle)
        return circle_meets_outline(o.centre_, o.radius_, points_, convex_);
    // The edges of both outlines have to be tried, because the separating axis may belong to
    // either one.
    if (convex_ && o.convex_)
        return !edge_separates(points_, o.points_) && !edge_separates(o.points_, points_);
    return outlines_meet(points_, convex_, o.points_, o.convex_);
}

bool WorldShape::contains(Vec2 p) const {
    if (kind_ == Kind::Circle) {
        const Vec2 d = p - centre_;
        return dot(d, d) <= radius_ * radius_;
    }
    if (points_.empty() || !bounds_.contains(p)) return false;
    return convex_ ? convex_contains(points_, p) : even_odd_contains(points_, p);
}

bool is_convex_outline(std::span<const Vec2> pts) {
    const std::size_t n = pts.size();
    if (n < 4) return true;
    // Every turn the same way, and the edges sweep once around: x direction flips at most twice
    // (a star turns one way throughout but flips more often).
    int turn = 0, flips = 0, last_dx = 0, first_dx = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = pts[i], b = pts[(i + 1) % n], c = pts[(i + 2) % n];
        const float t = cross(b - a, c - b);
        const int s = t > 0 ? 1 : (t < 0 ? -1 : 0);
        if (s != 0) {
            if (turn != 0 && s != turn) return false;
            turn = s;
        }
        const float dx = b.x - a.x;
        const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
        if (sx != 0) {
            if (last_dx != 0 && sx != last_dx) ++flips;
            if (first_dx == 0) first_dx = sx;
            last_dx = sx;
        }
    }
    // Closes the circle from the last direction back to the first. The square (0,0), (2,0), (2,2),
    // (0,2) has x directions +, 0, -, 0: one flip in the loop and one here, 2 in all, so it is
    // convex.
    if (last_dx != 0 && first_dx != last_dx) ++flips;
    return flips <= 2;
}

}  // namespace nestling
