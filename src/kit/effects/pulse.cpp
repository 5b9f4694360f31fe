/*
 * Both classes start the same endless yoyo scale tween; one aims at a fixed scale, the other at an
 * offset from its own.
 */
#include "kit/effects/pulse.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/tween/tweens.h"

namespace nestling {
namespace {

constexpr float kHalfCycle = 0.5f;  // seconds each way

void pulse(Object& o, Vec3 to, Ease curve) {
    o.engine().tweens().scale_local(o, to, kHalfCycle).ease(curve).loops(-1, Loop::Yoyo);
}

}  // namespace

void ScaleBtnEffect::start() {
    // Absolute in x and y: from scale 1 the button grows by a tenth, from 1.1 it would not change.
    pulse(object(), {1.1f, 1.1f, object().transform.local_scale().z}, Ease::OutElastic);
}

void ScaleObject::start() {
    const Vec3 s = object().transform.local_scale();
    pulse(object(), {s.x + 0.1f, s.y + 0.1f, s.z}, Ease::InBack);
}

}  // namespace nestling
