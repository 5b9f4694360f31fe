#pragma once
// The shapes the renderer fills: outlines of rectangles (plain or with rounded corners) and the
// part of them that an image's fill amount shows. Pure geometry in the image's local units, so
// it is shared by every backend and tested on its own.
#include <vector>

#include "platform/core/math.h"
#include "platform/render/widgets.h"

namespace nestling {

// Clockwise (y up) from the top-left corner.
std::vector<Vec2> rect_outline(Rect r);
// Corners rounded with `radius` (clamped to half the shorter side), `segments` per corner.
std::vector<Vec2> rounded_rect_outline(Rect r, float radius, int segments = 6);

// The part of a convex outline inside `bounds` that a fill shows, as a triangle fan: triangles
// (p[0], p[i], p[i + 1]). Horizontal fills from the left, vertical from the bottom, radial
// clockwise from the top around the centre of `bounds`, its angle measured as if `bounds` were a
// square (a quarter fill ends at the middle of the right side). Empty when nothing shows.
std::vector<Vec2> fill_fan(const std::vector<Vec2>& outline, Rect bounds, FillMethod method,
                           float amount);

}  // namespace nestling
