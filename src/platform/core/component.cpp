/*
 * Reaches the engine through the owning object; active_and_enabled() alone here accepts a
 * component with no object.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace nestling {

Engine& Component::engine() const { return object_->engine(); }

bool Component::active_and_enabled() const {
    return enabled_ && object_ && object_->active_in_hierarchy();
}

void Component::destroy() {
    // A repeated call queues nothing more.
    if (destroy_pending_) return;
    destroy_pending_ = true;
    object_->engine().queue_destroy(*this);
}

}  // namespace nestling
