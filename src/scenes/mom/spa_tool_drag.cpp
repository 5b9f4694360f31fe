#include "scenes/mom/spa_tool_drag.h"

#include <algorithm>

#include "kit/refs.h"
#include "kit/required.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

constexpr std::size_t kHint = 0, kInUse = 1;
constexpr float kScrollerX = 3.66f;
constexpr float kScrollerLowest = -13.1f, kScrollerHighest = 4.02f;

// The tool's own picture: its sprite, or its image for an interface item.
void show_own_picture(Object& o, bool shown) {
    if (auto* s = o.get<SpriteRenderer>()) s->set_enabled(shown);
    else if (auto* i = o.get<Image>()) i->set_enabled(shown);
    else o.engine().log().content_error("\"" + o.name + "\" has no picture of its own");
}

// The picture in use (child 1) and its particle effect (child 0 of it).
void use(Object& o, bool on, bool sprays) {
    Object* in_use = o.child(kInUse);
    if (!in_use) {
        o.engine().log().content_error("\"" + o.name + "\" has no picture in use");
        return;
    }
    in_use->set_active(on);
    if (!sprays) return;
    Object* spray = in_use->child(0);
    auto* p = spray ? required<ParticleSystem>(*spray, "particle effect") : nullptr;
    if (!p) return;
    if (on) p->play();
    else p->stop();
}

}  // namespace

SpaToolDrag::SpaToolDrag(std::span<const Tool> tools) : tools_(tools) {
    settings.held_order = kHeldOrder;
    settings.pause_tweens = false;
}

const SpaToolDrag::Tool* SpaToolDrag::tool() const {
    const std::string& name = object().name;
    auto it = std::find_if(tools_.begin(), tools_.end(),
                           [&](const Tool& t) { return t.name == name; });
    return it == tools_.end() ? nullptr : &*it;
}

void SpaToolDrag::pressed() { hold(true); }

// Desktops that hide the pointer while dragging show it again here; this game never hides it.
void SpaToolDrag::released() { hold(false); }

void SpaToolDrag::hold(bool held) {
    const Tool* t = tool();
    if (!t) return;
    Object& o = object();
    show_child(&o, kHint, !held);
    AudioSource* sound = t->sound ? scene_sound(engine(), t->sound) : nullptr;
    if (t->kind == Kind::Hint) {
        if (sound && !held) sound->stop();
        return;
    }
    show_own_picture(o, !held);
    const bool sprays = t->kind == Kind::Spray;
    use(o, held, sprays);
    if (!sprays || !sound) return;
    if (held) sound->play();
    else sound->stop();
}

void SpaToolDrag::follow(Vec3 p) {
    if (object().name != "scroller") {
        follow_flat(p);
        return;
    }
    follow_flat({kScrollerX, std::clamp(p.y, kScrollerLowest, kScrollerHighest), 0.0f});
    ActionMoveEvent.raise();
}

}  // namespace nestling
