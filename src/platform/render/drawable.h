#pragma once
// Everything that draws. World drawables (sprites, particle effects) place themselves by their
// own sorting order; interface graphics (images, texts) are drawn with the canvas they sit under
// and take its sorting order.
//
// A mixin beside Component rather than a Component itself, so that a component can both draw and
// be a Behaviour (a particle effect is updated every tick). Every drawable is also a Component;
// the draw list finds it with dynamic_cast<Drawable*> from the component and reads enabled()
// from the component.
namespace nestling {

class Drawable {
public:
    virtual ~Drawable() = default;
    // Draws with the nearest canvas above it rather than on its own.
    virtual bool canvas_graphic() const { return false; }
    int sorting_order = 0;  // world drawables only; higher draws on top

protected:
    Drawable() = default;
    Drawable(const Drawable&) = default;
    Drawable& operator=(const Drawable&) = default;
};

}  // namespace nestling
