/*
 * Paints with the run's shared pen, converting its colour once a step and testing each covered
 * pixel before replacing it.
 */
#include "scenes/painting/drawable_drawing_color.h"

#include <cmath>

#include "platform/core/engine.h"

namespace nestling::painting {

Rgba8 to_pixel(Color c) {
    auto channel = [](float v) {
        // Clamping first keeps the cast within 0..255; 0.2 gives 51 and 1.7 gives 255.
        return static_cast<std::uint8_t>(std::nearbyint(clamp01(v) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

int Drawable_DrawingColor::pen_width() const {
    return engine().run_state<DrawingColorPen>().Pen_Width;
}

void Drawable_DrawingColor::paint(const BrushCoverage& covered, PixelTexture& picture) {
    const Rgba8 pen = to_pixel(engine().run_state<DrawingColorPen>().Pen_Colour);
    covered.apply(picture, [pen](Rgba8& c, std::size_t) {
        if (c.a != 0 && !is_outline(c)) c = pen;
    });
}

}  // namespace nestling::painting
