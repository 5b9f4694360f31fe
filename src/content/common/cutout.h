#pragma once
// Pictures cut out of one drawing. A character and what goes over her (her hair, a wet sheen,
// drops) are drawn in one frame, but each SVG's viewBox cuts out only what it shows, so that no
// picture draws a frame's worth of empty pixels; the cut-out goes back where it lies in the
// frame. Drawings are in drawing units, baked at 1.25 pixels a unit: 80 drawing units to one
// unit of the object that shows them.
#include <string>

#include "platform/core/math.h"

namespace nestling {

class Assets;
class Object;

struct Cutout {
    const char* path;  // the picture's resource path
    Vec2 corner;       // its viewBox's top left corner in the frame, drawing units (y down)
    Vec2 size;         // its viewBox's size, drawing units
};

// The cut-out as a child of `parent`, which is centred on a frame `frame` drawing units across.
// `mirrored` turns it about the frame's middle.
Object& add_cutout(Object& parent, const std::string& name, Assets& art, const Cutout& cut,
                   Vec2 frame, int order, bool mirrored = false);

// Where a point of the frame (drawing units, y down) lies in the units of its parent.
inline Vec2 in_frame(Vec2 point, Vec2 frame) {
    constexpr float kDrawingUnitsPerUnit = 80.0f;
    return {(point.x - frame.x / 2.0f) / kDrawingUnitsPerUnit,
            (frame.y / 2.0f - point.y) / kDrawingUnitsPerUnit};
}

}  // namespace nestling
