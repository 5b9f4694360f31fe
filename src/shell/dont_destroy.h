#pragma once
// On the overlay canvas that lives across scenes: follows each scene's main camera and sets the
// overlay's sorting order when the scene content's interface events ask.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class Canvas;

class Dont_Destroy : public Behaviour {
public:
    Ref<Object> cam;     // the scene's main camera, found again every tick
    Ref<Object> canvas;  // the object carrying the canvas

    void awake() override;
    void update() override;
    void SetOrder();
    void SetOrderAfter();

private:
    Canvas* the_canvas();
};

}  // namespace nestling
