#pragma once
// What every draggable shares: it takes the pointer on its collider (or on its interface
// rectangle), keeps the offset between itself and the finger so it does not jump, and raises a
// notification on press, move and release. The pointer point is the pointer's world point on the
// camera plane (depth 0); only its x and y are used.
//
// The templates (Drag, ReturnHomeDrag, StickerDrag, SnapToSlotDrag) build on this. A scene's
// draggable derives from one of them and states only what differs: a few Settings in its
// constructor and the template's small virtual hooks. What goes with one particular item (its
// hint, a pointer, the area it works on, a rail) is not the class's business: whoever adds the
// draggable, content or controller, passes it in the settings.
#include <optional>
#include <string>

#include "kit/notification.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace nestling {

class Draggable : public Behaviour {
public:
    // The scene sound most draggables play when picked up.
    static constexpr const char* kDragSound = "DragSound";

    // The object's position minus the pointer point at the press.
    Vec3 offset{};
    Notification ActionDownEvent;
    Notification ActionMoveEvent;
    Notification ActionUpEvent;

    bool wants_pointer() const override { return true; }

    enum class OffsetFrom {
        WorldPosition,
        LocalPosition,  // mixed with the world pointer point: right only under an unscaled parent
        Nothing,        // the object sits on the pointer point itself
    };

    // A straight track for the object while dragged: local x held within [min_x, max_x], local
    // y at `y`, local z 0; every move along it raises ActionMoveEvent.
    struct Rail {
        float min_x, max_x, y;
    };

    // What a class changes of its template (set in its constructor), and what goes with the
    // one item it is on (set by whoever adds it, before its first tick).
    struct Settings {
        OffsetFrom offset_from = OffsetFrom::WorldPosition;
        std::string press_sound = kDragSound;  // the scene object whose sound plays; "" for none
        bool raise_order = true;               // false: the order is neither raised nor restored
        std::optional<int> held_order;         // the order while held; empty: the template's
        bool pause_tweens = true;              // hold the object's tweens (a hint bob) while held

        // While held (the return-home template): `hint` hides, shown again on release; the
        // scene object named `pointer` takes pointer_held, pointer_rest on release; the collider
        // of the scene object named `armed_while_held` is on (it is what the item works on).
        Ref<Object> hint;
        std::string pointer;
        Color pointer_held{1.0f, 1.0f, 1.0f, 1.0f};
        Color pointer_rest{1.0f, 1.0f, 1.0f, 0.0f};
        std::string armed_while_held;
        std::optional<Rail> rail;
    };
    Settings settings;

protected:
    void take_offset(const PointerEvent& e);
    // The pointer point plus the offset, in x and y; z 0.
    Vec3 target(const PointerEvent& e) const;
    // The template's way to follow: world position (x, y, 0), then local z 0 (for an interface
    // item that is its anchored z).
    void follow_flat(Vec3 target);

    // Stores the object's sorting order in `home` when the class raises it (a content error when
    // the object has no order of its own to raise).
    void take_home_order(int& home);
    void play_press_sound();
    void pause_tweens();
    void resume_tweens();
    // The settings' hint, pointer and armed area, as held or let go.
    void show_held(bool held);
    // Keeps the object on the settings' rail, if it has one.
    void keep_on_rail();
};

// The end of a tool's step: its colliders and draggables go (at the end of the tick), so it can
// be neither pressed nor overlap again.
void disarm(Object& tool);

}  // namespace nestling
