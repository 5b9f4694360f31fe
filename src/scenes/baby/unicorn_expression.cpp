/*
 * Connects the events in the baby's animations to their handlers: two put the baby into an idle
 * state, and the drum's end is passed on to the playroom.
 */
#include "scenes/baby/unicorn_expression.h"

#include "kit/required.h"
#include "platform/core/object.h"
#include "platform/fx/animator.h"
#include "scenes/baby/playing_scene.h"

namespace nestling {

void UnicornExpression::awake() {
    bind_event("afterDrum", [this] { afterDrum(); });
    bind_event("UnicornIdle", [this] { UnicornIdle(); });
    bind_event("BabyDressUpIdle", [this] { BabyDressUpIdle(); });
}

void UnicornExpression::afterDrum() {
    // Outside the playroom there is no PlayingScene instance, and the event does nothing.
    if (PlayingScene* p = PlayingScene::instance.get()) p->AfterDrumPlay();
}

void UnicornExpression::UnicornIdle() { play("UnicornIdle"); }

void UnicornExpression::BabyDressUpIdle() { play("BabyDressUpIdel"); }

void UnicornExpression::play(const char* state) {
    if (auto* a = required<Animator>(object(), "animator")) a->play(state);
}

}  // namespace nestling
