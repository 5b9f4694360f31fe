/*
 * An item finds its slot by name, follows the pointer and is tested against the slot on each drag.
 * Entering the window destroys the draggable and hands over to placed(); otherwise the release
 * restores what the press changed. The home position is in world units although the default
 * follow() writes local ones.
 */
#include "kit/snap_to_slot_drag.h"

#include "kit/appearance.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace nestling {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

Color with_alpha(Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

void SnapToSlotDrag::start() {
    pos = object().transform.position();
    take_home_order(sortingOrder);
}

std::string SnapToSlotDrag::slot_name() const { return object().name + kSlotSuffix; }

// Searched anew on each call and possibly null, hence the checks on s in press and release.
Object* SnapToSlotDrag::slot() { return engine().find(slot_name()); }

void SnapToSlotDrag::on_pointer_down(const PointerEvent& e) {
    take_offset(e);
    Object* s = slot();
    if (s) set_tint(*s, slot_ghost);
    pause_tweens();
    if (settings.raise_order) {
        set_sorting_order(object(), settings.held_order.value_or(kHeldOrder));
        if (s && raise_slot) set_sorting_order(*s, kSlotHeldOrder);
    }
    play_press_sound();
    pressed();
    ActionDownEvent.raise();
}

void SnapToSlotDrag::follow(Vec3 p) { object().transform.set_local_position({p.x, p.y, 0.0f}); }

void SnapToSlotDrag::on_drag(const PointerEvent& e) {
    follow(target(e));
    // Tested after the move, so the item's new position counts.
    place_sprites(object().name, slot_name());
    // Raised on each drag, including the one that places the item.
    ActionMoveEvent.raise();
}

bool SnapToSlotDrag::place_sprites(const std::string& first, const std::string& second) {
    if (destroy_pending()) return false;  // placed already, earlier in this tick
    Object* item = engine().find(first);
    Object* place = engine().find(second);
    if (!item || !place) return false;
    const Vec3 p = item->transform.position();
    const Vec3 q = place->transform.position();
    // World positions are compared: with the slot at x 5, an item at 3.7 is inside in x and one at
    // 3.5 is not.
    const bool inside =
        p.x > q.x - kWindow && p.y > q.y - kWindow && p.x < q.x + kWindow && p.y < q.y + kWindow;
    if (!inside) return false;
    // Marking this draggable first makes a further call in the same tick stop at the
    // destroy_pending() test, so placed() does not run twice.
    destroy();
    set_tint(*item, kClear);
    set_tint(*place, kWhite);
    item->destroy();
    placed(*place);
    return true;
}

void SnapToSlotDrag::on_pointer_up(const PointerEvent&) {
    Object* s = slot();
    // Only alpha drops to 0, so a class's own ghost colour is kept.
    if (s) set_tint(*s, with_alpha(slot_ghost, 0.0f));
    resume_tweens();
    if (settings.raise_order) {
        set_sorting_order(object(), sortingOrder);
        if (s && raise_slot) set_sorting_order(*s, sortingOrder);
    }
    // released() still sees the item where it was let go; the listeners of ActionUpEvent see it
    // back home.
    released();
    object().transform.set_position(pos);
    ActionUpEvent.raise();
}

}  // namespace nestling
