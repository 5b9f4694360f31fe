/*
 * Supplies the steps that draggable templates combine for press, follow and release, each steered
 * by the settings. Other scene objects are looked up by name at the moment of use: a missing one
 * is skipped quietly, while one that lacks the needed component is logged as a content error.
 */
#include "kit/draggable.h"

#include <algorithm>

#include "kit/appearance.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"

namespace nestling {

// An object at (2, 1) pressed at (2.3, 1.2) gets offset (-0.3, -0.2); with the finger at (5, 3),
// target() then gives (4.7, 2.8).
void Draggable::take_offset(const PointerEvent& e) {
    const Transform& t = object().transform;
    switch (settings.offset_from) {
        case OffsetFrom::WorldPosition:
            offset = t.position() - e.world;
            break;
        case OffsetFrom::LocalPosition:
            offset = t.local_position() - e.world;
            break;
        case OffsetFrom::Nothing:
            offset = {};
            break;
    }
}

Vec3 Draggable::target(const PointerEvent& e) const {
    return {e.world.x + offset.x, e.world.y + offset.y, 0.0f};
}

void Draggable::follow_flat(Vec3 p) {
    Transform& t = object().transform;
    // The world position goes first, because the local one is read back from it. Clearing local z
    // before this would be undone by the move.
    t.set_position({p.x, p.y, 0.0f});
    Vec3 local = t.local_position();
    local.z = 0.0f;
    t.set_local_position(local);
}

void Draggable::take_home_order(int& home) {
    // `home` is left untouched here and when no order is found, so the caller must have given it a
    // value.
    if (!settings.raise_order) return;
    if (auto order = sorting_order_of(object()))
        home = *order;
    else
        engine().log().content_error("draggable \"" + object().name +
                                     "\" has neither a sprite nor an interface layer of its own");
}

void Draggable::play_press_sound() {
    if (settings.press_sound.empty()) return;
    Object* o = engine().find(settings.press_sound);
    if (!o) return;
    if (auto* sound = o->get<AudioSource>())
        sound->play();
    else
        engine().log().content_error("\"" + settings.press_sound + "\" has no sound");
}

void Draggable::pause_tweens() {
    // resume_tweens checks the same flag, so changing it between press and release would leave the
    // tweens paused.
    if (settings.pause_tweens) engine().tweens().pause(object());
}

void Draggable::resume_tweens() {
    if (settings.pause_tweens) engine().tweens().resume(object());
}

void Draggable::show_held(bool held) {
    // Each call with true needs a later call with false, or the hint stays hidden and the area
    // stays armed.
    if (Object* h = settings.hint.get()) h->set_active(!held);
    if (!settings.pointer.empty())
        if (Object* p = engine().find(settings.pointer))
            if (!set_tint(*p, held ? settings.pointer_held : settings.pointer_rest))
                engine().log().content_error("pointer \"" + settings.pointer + "\" has no picture");
    if (!settings.armed_while_held.empty())
        if (Object* area = engine().find(settings.armed_while_held)) {
            if (auto* c = area->get<Collider>())
                c->set_enabled(held);
            else
                engine().log().content_error("\"" + area->name + "\" has no collider to arm");
        }
}

void Draggable::keep_on_rail() {
    if (!settings.rail) return;
    const Rail& r = *settings.rail;
    Transform& t = object().transform;
    // With limits -2 and 3, an x of 4.2 becomes 3. min_x must not exceed max_x, which std::clamp
    // requires.
    t.set_local_position({std::clamp(t.local_position().x, r.min_x, r.max_x), r.y, 0.0f});
    ActionMoveEvent.raise();
}

void disarm(Object& tool) {
    // Goes through all of them, since an object may carry more than one.
    for (Collider* c : tool.get_all<Collider>()) c->destroy();
    for (Draggable* d : tool.get_all<Draggable>()) d->destroy();
}

}  // namespace nestling
