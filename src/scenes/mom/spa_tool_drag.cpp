/*
 * Changes how a tool looks and sounds while it is held. Press and release both go to hold(), which
 * finds the tool's row by object name and switches hint, pictures and sound by its kind. An object
 * without a row is still moved by follow(), without these changes.
 */
#include "scenes/mom/spa_tool_drag.h"

#include "scenes/mom/spa_steps.h"

#include <algorithm>

#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace nestling {
namespace {

constexpr std::size_t kHint = 0;
constexpr float kScrollerX = 3.66f;
constexpr float kScrollerLowest = -13.1f, kScrollerHighest = 4.02f;

}  // namespace

SpaToolDrag::SpaToolDrag(std::span<const Tool> tools) : tools_(tools) {
    settings.held_order = kHeldOrder;
    settings.pause_tweens = false;
}

const SpaToolDrag::Tool* SpaToolDrag::tool() const {
    const std::string& name = object().name;
    auto it =
        std::find_if(tools_.begin(), tools_.end(), [&](const Tool& t) { return t.name == name; });
    return it == tools_.end() ? nullptr : &*it;
}

void SpaToolDrag::pressed() {
    positionFor = object().transform.position();
    hold(true);
}

// Desktops that hide the pointer while dragging show it again here; this game never hides it.
void SpaToolDrag::released() { hold(false); }

void SpaToolDrag::hold(bool held) {
    const Tool* t = tool();
    if (!t) return;
    Object& o = object();
    show_child(&o, kHint, !held);
    AudioSource* sound = t->sound ? scene_sound(engine(), t->sound) : nullptr;
    if (t->kind == Kind::Hint) {
        // A tool of this kind does not start its sound when picked up; the soap's is started by
        // SoapColl::hit and stopped here.
        if (sound && !held) sound->stop();
        return;
    }
    show_own_picture(o, !held);
    show_in_use(o, held);
    if (t->kind != Kind::Spray || !sound) return;
    if (held)
        sound->play();
    else
        sound->stop();
}

void SpaToolDrag::follow(Vec3 p) {
    if (object().name != "scroller") {
        follow_flat(p);
        return;
    }
    // x is fixed and y kept in range: a y of 10 becomes 4.02, and -20 becomes -13.1.
    follow_flat({kScrollerX, std::clamp(p.y, kScrollerLowest, kScrollerHighest), 0.0f});
    ActionMoveEvent.raise();
}

}  // namespace nestling
