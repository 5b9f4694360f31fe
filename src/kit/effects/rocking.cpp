/*
 * A single turn sets one end of the swing and kRockTo the other.
 */
#include "kit/effects/rocking.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/tween/tweens.h"

namespace nestling {

namespace {
constexpr float kRockTo = -5.0f;  // degrees about z
}

void Rocking::start() {
    Transform& t = object().transform;
    t.set_local_rotation(t.local_rotation() + first_turn_);
    // speed_based() makes speed_ a rate, not a duration: from 5 to -5 degrees at 45 a second takes
    // about 0.22 s.
    engine()
        .tweens()
        .rotate_local(object(), kRockTo, speed_)
        .speed_based()
        .ease(Ease::Linear)
        .loops(-1, Loop::Yoyo);
}

}  // namespace nestling
