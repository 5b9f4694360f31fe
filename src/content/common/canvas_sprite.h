#pragma once
// World sprites laid out like the interface, in canvas units: under a room object scaled 1/80
// (Canvas::kUnitsPerWorldUnit), a picture taken at 1.25 pixels a unit shows at its catalogue
// size of 100 pixels to a world unit, and positions read as on the 1280 x 800 canvas.
#include <string>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace nestling {

class Assets;
class Object;

inline constexpr float kPixelsPerCanvasUnit = 100.0f / 80.0f;

// The catalogue's picture at `path`, sized for canvas units.
Sprite canvas_picture(Assets& art, const std::string& path);
// A sprite child of `parent` at `at` (canvas units) with the draw order `order`; an empty path
// gives a sprite with no picture yet.
Object& canvas_sprite(Object& parent, const std::string& name, Assets& art, const std::string& path,
                      Vec2 at, int order);

}  // namespace nestling
