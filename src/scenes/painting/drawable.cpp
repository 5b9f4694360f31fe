/*
 * Copies the chosen reference onto the canvas under the brush, reading from an array filled once
 * when the reference is selected.
 */
#include "scenes/painting/drawable.h"

#include "platform/core/engine.h"

namespace nestling::painting {

void Drawable::awake() {
    // Done before the base class wakes, so that the first reference is already selected by then.
    ChangePenPattern(0);
    PixelCanvas::awake();
}

void Drawable::ChangePenPattern(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= referenceImage.size()) return;
    referenceImageTexture = referenceImage[static_cast<std::size_t>(index)].pixels;
    // A picture without pixels empties the array, and paint then does nothing instead of revealing
    // the previous reference.
    if (referenceImageTexture)
        referenceImageColorsArray = referenceImageTexture->pixels();
    else
        referenceImageColorsArray.clear();
}

void Drawable::SetRefIndex(int index) { ChangePenPattern(index); }

int Drawable::pen_width() const { return engine().run_state<PatternPen>().Pen_Width; }

void Drawable::paint(const BrushCoverage& covered, PixelTexture& picture) {
    const std::vector<Rgba8>& reference = referenceImageColorsArray;
    if (reference.empty()) return;
    covered.apply(picture, [&reference](Rgba8& c, std::size_t i) {
        // The index is y * width + x on the canvas, so places match only when the widths are
        // equal.
        if (i < reference.size()) c = reference[i];
    });
}

void Drawable::pointer_held_at(Vec3 world) {
    if (PositionOfGameobject_Iron)
        PositionOfGameobject_Iron->transform.set_local_position({world.x, world.y, 0.0f});
}

void Drawable::painted() {
    if (BrushSound) BrushSound->play();
}

void Drawable::press_began_off_picture() {
    if (BrushSound) BrushSound->stop();
}

}  // namespace nestling::painting
