/*
 * A press saves the offset and prepares the object, each drag moves it, and the release undoes the
 * press. start() must have run first, since release restores the position and order taken there.
 */
#include "kit/return_home_drag.h"

#include "kit/appearance.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace nestling {

void ReturnHomeDrag::start() {
    position = object().transform.local_position();
    take_home_order(sortingOrder);
}

int ReturnHomeDrag::held_order() const {
    // A set value wins even when it is 0; otherwise the presence of a sprite renderer decides.
    if (settings.held_order) return *settings.held_order;
    return object().get<SpriteRenderer>() ? kHeldSpriteOrder : kHeldInterfaceOrder;
}

void ReturnHomeDrag::on_pointer_down(const PointerEvent& e) {
    take_offset(e);
    play_press_sound();
    if (settings.raise_order) set_sorting_order(object(), held_order());
    // Paused before the first drag so that a running tween does not compete with the finger.
    pause_tweens();
    show_held(true);
    pressed();
    ActionDownEvent.raise();
}

void ReturnHomeDrag::on_drag(const PointerEvent& e) {
    follow(target(e));
    keep_on_rail();
}

void ReturnHomeDrag::on_pointer_up(const PointerEvent&) {
    // With the default go_home(), released() and the ActionUpEvent listeners already see the
    // object at home.
    go_home();
    if (settings.raise_order) set_sorting_order(object(), sortingOrder);
    show_held(false);
    released();
    resume_tweens();
    ActionUpEvent.raise();
}

void ReturnHomeDrag::go_home() { object().transform.set_local_position(position); }

}  // namespace nestling
