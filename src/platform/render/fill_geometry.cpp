/*
 * Builds outlines as clockwise point lists and cuts them to the part a fill amount shows. A linear
 * fill clips the outline at one straight edge; a radial fill walks its points by angle around the
 * centre of the bounds. The radial walk needs the outline clockwise, as both outline builders make
 * it.
 */
#include "platform/render/fill_geometry.h"

#include <algorithm>
#include <cmath>

namespace nestling {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part of a convex polygon where `side(p)` >= 0 (a half-plane given by a linear
// function), cutting the edges that cross it.
template <class Side>
std::vector<Vec2> clip(const std::vector<Vec2>& poly, Side side) {
    std::vector<Vec2> out;
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % n];
        const float sa = side(a), sb = side(b);
        if (sa >= 0.0f) out.push_back(a);
        // The edge crosses the border, so sa and sb lie on different sides and sa - sb is not
        // zero. With sa = 3 and sb = -1 the cut lies 3/4 of the way from a to b.
        if ((sa >= 0.0f) != (sb >= 0.0f)) out.push_back(a + (b - a) * (sa / (sa - sb)));
    }
    return out;
}

// Clockwise angle from the top, in [0, 2 pi), of a point in square-normalised coordinates.
float clock_angle(Vec2 n) {
    // Passing x before y measures clockwise from the top: (1, 0) gives pi/2, while (-1, 0) gives
    // -pi/2, which wraps to 3 pi/2.
    float t = std::atan2(n.x, n.y);
    if (t < 0.0f) t += kTwoPi;
    return t;
}

std::vector<Vec2> radial_fan(const std::vector<Vec2>& outline, Rect bounds, float amount) {
    const Vec2 c{bounds.x + bounds.w / 2, bounds.y + bounds.h / 2};
    const Vec2 half{bounds.w / 2, bounds.h / 2};
    auto to_norm = [&](Vec2 p) { return Vec2{(p.x - c.x) / half.x, (p.y - c.y) / half.y}; };
    auto from_norm = [&](Vec2 n) { return Vec2{c.x + n.x * half.x, c.y + n.y * half.y}; };

    // Where the ray from the centre at a clock angle leaves the outline.
    auto exit_point = [&](float angle) {
        const Vec2 d{std::sin(angle), std::cos(angle)};
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = to_norm(outline[i]), e = to_norm(outline[(i + 1) % outline.size()]) - a;
            const float denom = cross(d, e);
            // An edge parallel to the ray has no single crossing, and dividing by denom would blow
            // up.
            if (std::fabs(denom) < 1e-12f) continue;
            // Solves d * t = a + e * s, with t along the ray and s along the edge. The slack on s
            // lets a ray through a corner hit despite rounding.
            const float t = cross(a, e) / denom, s = cross(a, d) / denom;
            if (t >= 0.0f && s >= -1e-6f && s <= 1.0f + 1e-6f) return from_norm(d * t);
        }
        return c;
    };

    const float end = amount * kTwoPi;
    std::size_t first = 0;
    // Starting at the smallest clock angle makes the angles rise through the loop below, which
    // keeps the fan in order.
    for (std::size_t i = 1; i < outline.size(); ++i)
        if (clock_angle(to_norm(outline[i])) < clock_angle(to_norm(outline[first]))) first = i;

    std::vector<Vec2> fan{c, exit_point(0.0f)};
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Vec2 p = outline[(first + k) % outline.size()];
        const float a = clock_angle(to_norm(p));
        // Points exactly at either end are skipped, since exit_point supplies them. For a plain
        // rectangle at 0.25 only the top right corner lies between, giving centre, top middle, top
        // right, right middle.
        if (a > 0.0f && a < end) fan.push_back(p);
    }
    fan.push_back(exit_point(end));
    return fan;
}

}  // namespace

std::vector<Vec2> rect_outline(Rect r) {
    return {{r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}, {r.x, r.y}};
}

std::vector<Vec2> rounded_rect_outline(Rect r, float radius, int segments) {
    // A radius of 30 on a 100 x 40 rectangle becomes 20, so opposite arcs meet but never overlap.
    const float rad = std::min({radius, r.w / 2, r.h / 2});
    if (rad <= 0.0f || segments < 1) return rect_outline(r);
    // Corner centres clockwise from the top left, each with the angle its arc starts at.
    const Vec2 centres[4] = {{r.x + rad, r.y + r.h - rad},
                             {r.x + r.w - rad, r.y + r.h - rad},
                             {r.x + r.w - rad, r.y + rad},
                             {r.x + rad, r.y + rad}};
    std::vector<Vec2> out;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = kPi - static_cast<float>(corner) * (kPi / 2);  // math angle, ccw
        // Both ends of the arc are included, so 6 segments give 7 points a corner, 28 in all.
        for (int i = 0; i <= segments; ++i) {
            const float a =
                start - (kPi / 2) * static_cast<float>(i) / static_cast<float>(segments);
            out.push_back(
                {centres[corner].x + rad * std::cos(a), centres[corner].y + rad * std::sin(a)});
        }
    }
    return out;
}

std::vector<Vec2> fill_fan(const std::vector<Vec2>& outline, Rect bounds, FillMethod method,
                           float amount) {
    // radial_fan divides by half the width and height, so flat bounds must stop here.
    if (outline.size() < 3 || bounds.w <= 0.0f || bounds.h <= 0.0f || amount <= 0.0f) return {};
    if (method == FillMethod::None || amount >= 1.0f) return outline;
    switch (method) {
        case FillMethod::Horizontal: {
            const float edge = bounds.x + bounds.w * amount;
            return clip(outline, [edge](Vec2 p) { return edge - p.x; });
        }
        case FillMethod::Vertical: {
            const float edge = bounds.y + bounds.h * amount;
            return clip(outline, [edge](Vec2 p) { return edge - p.y; });
        }
        case FillMethod::Radial360:
            return radial_fan(outline, bounds, amount);
        case FillMethod::None:
            break;
    }
    return outline;
}

}  // namespace nestling
