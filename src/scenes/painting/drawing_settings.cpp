/*
 * Passes one reference index to every listed canvas, skipping references that are empty.
 */
#include "scenes/painting/drawing_settings.h"

namespace nestling::painting {

void DrawingSettings::SetPattern(int patternIndex) {
    for (const Ref<Drawable>& d : drawables)
        if (d) d->ChangePenPattern(patternIndex);
}

}  // namespace nestling::painting
