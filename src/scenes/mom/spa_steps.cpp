/*
 * Small moves shared by the spa scenes: a looping voice routine, tint helpers, and functions that
 * retire a tool or swap its pictures. They keep no state of their own. A tool's parts are found by
 * child position, so the content must keep that order.
 */
#include "scenes/mom/spa_steps.h"

#include "kit/appearance.h"
#include "kit/draggable.h"
#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

constexpr std::size_t kHint = 0, kInUse = 1;

}  // namespace

void MomVoice::MomExpPlay(Engine& engine) const {
    if (MomExp.empty()) return;
    // With 3 lines i must be 0, 1 or 2, so this relies on range() leaving out its upper end.
    const int i = engine.random().range(0, static_cast<int>(MomExp.size()));
    play(MomExp[static_cast<std::size_t>(i)]);
}

// Both references are used again after each wait, so voice and engine must outlive the routine.
// The first wait is part of the loop: lines come at about 1, 8 and 15 s.
Routine mother_talks(const MomVoice& voice, Engine& engine) {
    for (;;) {
        co_await wait(MomVoice::kFirstWait);
        voice.MomExpPlay(engine);
        co_await wait(MomVoice::kPause);
    }
}

float alpha_of(const Object& o) {
    auto c = tint_of(o);
    return c ? c->a : 0.0f;
}

void white(Object& o, float alpha) { tint(&o, {1.0f, 1.0f, 1.0f, alpha}); }

void stop_scene_sound(Engine& engine, const char* name) {
    if (AudioSource* s = scene_sound(engine, name)) s->stop();
}

void disarm_tool(Object& tool) {
    disarm(tool);
    if (Object* hint = tool.child(kHint)) {
        hint->set_active(false);
        // A later show_child could undo the hiding, but not the scale of 0.
        hint->transform.set_local_scale({0, 0, 0});
    } else {
        tool.engine().log().content_error("\"" + tool.name + "\" has no hint");
    }
}

void show_own_picture(Object& tool, bool shown) {
    // Switches just the picture, since hiding the whole tool would hide its children too.
    if (auto* s = tool.get<SpriteRenderer>())
        s->set_enabled(shown);
    else if (auto* i = tool.get<Image>())
        i->set_enabled(shown);
    else
        tool.engine().log().content_error("\"" + tool.name + "\" has no picture of its own");
}

void show_in_use(Object& tool, bool shown) {
    Object* in_use = tool.child(kInUse);
    if (!in_use) {
        tool.engine().log().content_error("\"" + tool.name + "\" has no picture in use");
        return;
    }
    in_use->set_active(shown);
    Object* effect = in_use->child(0);
    auto* p = effect ? effect->get<ParticleSystem>() : nullptr;
    if (!p) return;
    if (shown)
        p->play();
    else
        p->stop();
}

}  // namespace nestling
