/*
 * Records the grip offset at the press, applies it on every drag, and notifies listeners after the
 * object has moved.
 */
#include "kit/drag.h"

#include "platform/core/object.h"

namespace nestling {

void Drag::on_pointer_down(const PointerEvent& e) {
    take_offset(e);
    ActionDownEvent.raise();
}

void Drag::on_drag(const PointerEvent& e) {
    object().transform.set_position(target(e));
    ActionMoveEvent.raise();
}

void Drag::on_pointer_up(const PointerEvent&) { ActionUpEvent.raise(); }

}  // namespace nestling
