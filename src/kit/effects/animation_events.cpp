/*
 * Each awake() binds a handler to a string, and an animation event reaches it only when it carries
 * exactly that name.
 */
#include "kit/effects/animation_events.h"

#include "kit/required.h"
#include "platform/fx/animator.h"

namespace nestling {

void blackbgeffect::awake() {
    bind_event("StartScene", [this] { StartScene(); });
}

void blackbgeffect::StartScene() { object().set_active(false); }

void MenuMomIdle::awake() {
    bind_event("MomIdle", [this] { MomIdle(); });
}

void MenuMomIdle::MomIdle() {
    if (auto* a = required<Animator>(object(), "animator")) a->play(kIdleState);
}

}  // namespace nestling
