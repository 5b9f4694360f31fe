#pragma once
// The colour canvas: a brush step paints the pen colour over every pixel under the brush that
// belongs to the picture's opaque inside. Fully transparent pixels (outside the picture) and
// the dark outline (grey of value 49 or darker) are never painted, so a child cannot paint
// outside the picture or over its lines; painted pixels are painted again.
#include "platform/core/math.h"
#include "scenes/painting/pixel_canvas.h"

namespace nestling::painting {

// The pen of every colour canvas, one per run (Engine::run_state), set by the palette.
struct DrawingColorPen {
    Color Pen_Colour{1.0f, 0.0f, 0.0f, 1.0f};
    int Pen_Width = 16;  // half-size: a dab is (2 * Pen_Width + 1) pixels square
};

// The pen colour as the picture stores it: each channel clamped to 0..1, times 255, rounded.
Rgba8 to_pixel(Color c);
// Whether a pixel is part of the dark outline: grey (red, green and blue equal) of 49 or less.
inline bool is_outline(Rgba8 c) { return c.r == c.g && c.g == c.b && c.r <= 49; }

class Drawable_DrawingColor : public PixelCanvas {
protected:
    int pen_width() const override;
    void paint(const BrushCoverage& covered, PixelTexture& picture) override;
};

}  // namespace nestling::painting
