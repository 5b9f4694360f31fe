#pragma once
// Everything that draws. World drawables (sprites, particle effects) place themselves by their
// own sorting order; interface graphics (images, texts) are drawn with the canvas they sit under
// and take its sorting order.
#include "platform/core/component.h"

namespace nestling {

class Drawable : public Component {
public:
    // Draws with the nearest canvas above it rather than on its own.
    virtual bool canvas_graphic() const { return false; }
    int sorting_order = 0;  // world drawables only; higher draws on top
};

}  // namespace nestling
