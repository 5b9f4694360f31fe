/*
 * Polls the time scale and matches the Pause button's sign and the shade to it; any nonzero scale
 * counts as running.
 */
#include "content/runner/paused_look.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/widgets.h"

namespace nestling {

void PausedLook::update() {
    const bool still = engine().time().time_scale() == 0.0f;
    if (Object* s = shade.get(); s && s->active_self() != still) s->set_active(still);
    if (Image* f = face.get()) f->sprite = still ? paused : running;
}

}  // namespace nestling
