#pragma once
// The palette of the colour canvases: its handlers, bound to the palette buttons, set the pen
// that every colour canvas paints with (DrawingColorPen).
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace nestling::painting {

class DrawingSettings_DrawingColor : public Behaviour {
public:
    float Transparency = 1.0f;  // the alpha that palette colours get

    void SetMarkerColour(Color colour);
    void SetMarkerWidth(int width);
    void SetMarkerWidth(float width);   // truncated
    void SetTransparency(float alpha);  // also the alpha of the pen as it is

    void SetMarkerRed();
    void SetMarkerCgreen();  // a cyan
    void SetMarkerLightBlue();
    void SetMarkerGreen();
    void SetMarkerBlue();
    void SetMarkerpurple();
    void SetMarkerMagenta();
    void SetMarkerOrange();
    void SetMarkerLightOrange();
    void SetMarkeryellow();
    void SetMarkerskyblue();
    void SetEraser();  // white, opaque
    void PartialSetEraser();

private:
    void set(float r, float g, float b);
    // A colour given on 0..255.
    void set255(int r, int g, int b);
};

}  // namespace nestling::painting
