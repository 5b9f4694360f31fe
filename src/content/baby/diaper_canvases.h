#pragma once
// The diaper's painted layers: the colour canvas "PaintObj" (a white diaper at first) and over
// it the pattern canvas "TexObj" (clear at first), each the diaper's silhouette in pixels with
// a polygon collider of its outline on the paint layer, and the palette of each. The brushes
// are off until a colour or a pattern is picked; the controller switches them.
#include <string>

#include "platform/render/sprite.h"

namespace nestling {

class Object;

namespace painting {
class DrawingSettings;
}

namespace diaper {

struct Builder;

struct DiaperCanvases {
    Object& colour;
    Object& pattern;
    painting::DrawingSettings& colours;   // picks the colour PaintObj reveals
    painting::DrawingSettings& patterns;  // picks the pattern TexObj reveals
};

// A part of the diaper: a sprite centred on its grip, at the diaper's pixel scale.
Object& diaper_part(Object& diaper, const std::string& name, Sprite picture, int order);
// The two canvases, children of `diaper` in this order, at draw orders `order` and order + 1,
// and their palettes (objects of their own, outside the diaper).
DiaperCanvases add_canvases(const Builder& b, Object& diaper, int order);

}  // namespace diaper
}  // namespace nestling
