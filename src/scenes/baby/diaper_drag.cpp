#include "scenes/baby/diaper_drag.h"

#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace nestling {

DiaperDrag::DiaperDrag() {
    settings.raise_order = false;  // the diaper is several sprites, each at its own order
    settings.pointer = kAtBaby;
    settings.pointer_held = {1.0f, 1.0f, 1.0f, 1.0f};
    settings.pointer_rest = {1.0f, 1.0f, 1.0f, 0.0f};
}

void DiaperDrag::pressed() { set_alpha(engine().find(kToBaby), 0.0f); }

void DiaperDrag::released() { set_alpha(engine().find(kToBaby), 1.0f); }

void DiaperDrag::follow(Vec3 p) { object().transform.set_position({p.x, p.y, kHeldDepth}); }

}  // namespace nestling
