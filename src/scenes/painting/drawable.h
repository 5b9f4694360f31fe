#pragma once
// The pattern canvas: instead of one pen colour, a brush step reveals a chosen reference
// picture (a solid colour or a pattern of the canvas's size): every pixel under the brush takes
// the reference's pixel at the same place, so a pattern shows exactly aligned whatever the
// brush path, and painting over it again changes nothing. The reference decides everything:
// transparency and outlines are not tested, so the references carry the painted shape's
// silhouette themselves (transparent where paint must not go).
#include <vector>

#include "platform/core/object.h"
#include "scenes/painting/pixel_canvas.h"

namespace nestling::painting {

// The pen of every pattern canvas, one per run; its colour is never used by this canvas.
struct PatternPen {
    Color Pen_Colour{1.0f, 0.0f, 0.0f, 1.0f};
    int Pen_Width = 12;
};

class Drawable : public PixelCanvas {
public:
    // Set by content: the pictures this canvas can reveal, with pixels, each of the canvas's
    // size (a smaller one reveals only the pixels it has).
    std::vector<Sprite> referenceImage;
    Ref<Object> PositionOfGameobject_Iron;  // follows the held pointer when set

    // The selected reference.
    std::shared_ptr<PixelTexture> referenceImageTexture;
    std::vector<Rgba8> referenceImageColorsArray;

    // Selects referenceImage[index]; an index outside the list changes nothing.
    void ChangePenPattern(int index);
    // The same, as the start does it (the canvas is not reset).
    void SetRefIndex(int index);

    void awake() override;

protected:
    int pen_width() const override;
    void paint(const BrushCoverage& covered, PixelTexture& picture) override;
    void pointer_held_at(Vec3 world) override;
    // The brush sound restarts on every tick that paints, and a press off the picture stops it.
    void painted() override;
    void press_began_off_picture() override;
};

}  // namespace nestling::painting
