/*
 * Looks through the active objects for a running celebration: an enabled ScenetoolsExtra or a
 * one-shot particle effect.
 */
#include "shell/celebration_playing.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/particle_system.h"
#include "progress/scenetools_extra.h"

namespace nestling {

bool celebration_playing(Engine& engine) {
    bool playing = false;
    engine.for_each_active([&playing](Object& o) {
        // Without this return, a later object would overwrite a find with its own result.
        if (playing) return;
        if (const auto* board = o.get<ScenetoolsExtra>(); board && board->enabled()) {
            playing = true;
            return;
        }
        const auto* fx = o.get<ParticleSystem>();
        // Effects that loop or play on start do not count.
        playing = fx && fx->is_playing() && !fx->play_on_start && !fx->settings.looping;
    });
    return playing;
}

}  // namespace nestling
