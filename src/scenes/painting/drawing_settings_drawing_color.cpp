/*
 * Writes the one pen that all colour canvases read at each brush step, so a button takes effect at
 * the next step without any canvas being told. Palette colours pass through set, which adds the
 * stored Transparency as their alpha; the eraser goes round it. Only the pen changes here, never
 * pixels already painted.
 */
#include "scenes/painting/drawing_settings_drawing_color.h"

#include "platform/core/engine.h"
#include "scenes/painting/drawable_drawing_color.h"

namespace nestling::painting {

namespace {

DrawingColorPen& pen(Engine& e) { return e.run_state<DrawingColorPen>(); }

}  // namespace

void DrawingSettings_DrawingColor::SetMarkerColour(Color colour) {
    pen(engine()).Pen_Colour = colour;
}

void DrawingSettings_DrawingColor::SetMarkerWidth(int width) { pen(engine()).Pen_Width = width; }

void DrawingSettings_DrawingColor::SetMarkerWidth(float width) {
    SetMarkerWidth(static_cast<int>(width));
}

// The alpha is kept twice: in the pen for the colour in use, and in Transparency for colours
// picked later. After 0.5, SetMarkerRed gives {1, 0, 0, 0.5}.
void DrawingSettings_DrawingColor::SetTransparency(float alpha) {
    Transparency = alpha;
    pen(engine()).Pen_Colour.a = alpha;
}

void DrawingSettings_DrawingColor::set(float r, float g, float b) {
    SetMarkerColour({r, g, b, Transparency});
}

// Some palette colours are given on 0..255: as colour channels of 0..1 they would all clamp to
// white, so they are scaled down.
void DrawingSettings_DrawingColor::set255(int r, int g, int b) {
    set(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
        static_cast<float>(b) / 255.0f);
}

void DrawingSettings_DrawingColor::SetMarkerRed() { set(1.0f, 0.0f, 0.0f); }
void DrawingSettings_DrawingColor::SetMarkerCgreen() { set(0.0f, 1.0f, 1.0f); }
// Scaled by 255, this is about {0.286, 0.541, 0.784}.
void DrawingSettings_DrawingColor::SetMarkerLightBlue() { set255(73, 138, 200); }
void DrawingSettings_DrawingColor::SetMarkerGreen() { set(0.0f, 1.0f, 0.0f); }
void DrawingSettings_DrawingColor::SetMarkerBlue() { set(0.0f, 0.0f, 1.0f); }
void DrawingSettings_DrawingColor::SetMarkerpurple() { set255(161, 45, 238); }
void DrawingSettings_DrawingColor::SetMarkerMagenta() { set(1.0f, 0.0f, 1.0f); }
void DrawingSettings_DrawingColor::SetMarkerOrange() { set255(238, 44, 88); }
void DrawingSettings_DrawingColor::SetMarkerLightOrange() { set255(238, 158, 44); }
void DrawingSettings_DrawingColor::SetMarkeryellow() { set(1.0f, 0.92156863f, 0.015686275f); }
void DrawingSettings_DrawingColor::SetMarkerskyblue() { set255(44, 232, 238); }
// Opaque whatever Transparency holds, and Transparency is left alone, so the next palette colour
// gets its earlier alpha back. White is far above the outline limit of 49, so erased pixels can be
// painted again.
void DrawingSettings_DrawingColor::SetEraser() { SetMarkerColour({1.0f, 1.0f, 1.0f, 1.0f}); }
void DrawingSettings_DrawingColor::PartialSetEraser() { SetEraser(); }

}  // namespace nestling::painting
