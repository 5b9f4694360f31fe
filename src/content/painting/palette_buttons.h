#pragma once
// The colour canvas's palette as buttons, shared by the painting scene and the colouring
// screen: eleven colours and the eraser, each a round button that sets the pen through the
// palette behaviour, as a brush (a disc of its colour with a brush) or a pencil (a pencil of its
// colour on a cream disc).
#include <functional>
#include <string>

#include "platform/core/math.h"

namespace nestling {

class Assets;
class Object;

namespace painting {
class DrawingSettings_DrawingColor;
}

inline constexpr int kPaletteColours = 12;  // the last is the eraser

// Palette button `number` (1 to kPaletteColours) named `name`; a click sets the pen's colour,
// then calls `also` (the controller's own handler).
Object& add_palette_button(Object& parent, const std::string& name, Vec2 at, float diameter,
                           int number, bool pencil, painting::DrawingSettings_DrawingColor& palette,
                           Assets& art, std::function<void()> also);

}  // namespace nestling
