#pragma once
// The plain draggable, placed unchanged on scene objects: it follows the finger (with the press
// offset, on the camera plane) and stays wherever it is dropped.
#include "kit/draggable.h"

namespace nestling {

class Drag final : public Draggable {
public:
    void on_pointer_down(const PointerEvent& e) override;
    void on_drag(const PointerEvent& e) override;
    void on_pointer_up(const PointerEvent& e) override;
};

}  // namespace nestling
