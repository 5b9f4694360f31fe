#pragma once
// The palette of the pattern canvases: its colour and pattern buttons choose which reference
// picture every canvas in `drawables` reveals.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "scenes/painting/drawable.h"

namespace nestling::painting {

class DrawingSettings : public Behaviour {
public:
    std::vector<Ref<Drawable>> drawables;
    float Transparency = 1.0f;

    // ChangePenPattern(patternIndex) on every canvas.
    void SetPattern(int patternIndex);
};

}  // namespace nestling::painting
