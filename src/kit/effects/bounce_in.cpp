/*
 * The scale is recorded once on waking, so an enabling that interrupts an earlier settle still
 * aims at the true scale.
 */
#include "kit/effects/bounce_in.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/tween/tweens.h"

namespace nestling {

void BounceIn::awake() { rest_ = object().transform.local_scale(); }

void BounceIn::on_enable() {
    object().transform.set_local_scale({rest_.x * kSwell, rest_.y * kSwell, rest_.z});
    engine().tweens().scale_local(object(), rest_, kSettle).ease(Ease::OutBounce);
}

}  // namespace nestling
