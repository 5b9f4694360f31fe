/*
 * Both pointers share one endless yoyo tween whose far end is worked out once, from the world
 * position at start.
 */
#include "kit/effects/pointer_bob.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/tween/tweens.h"

namespace nestling {
namespace {

constexpr float kReach = 0.2f;      // world units
constexpr float kHalfCycle = 0.5f;  // seconds each way

// With by = (0, -0.2), an object at (2, 3) swings between y 3 and y 2.8.
void bob(Object& o, Vec2 by) {
    const Vec3 p = o.transform.position();
    o.engine()
        .tweens()
        .move(o, {p.x + by.x, p.y + by.y, 0.0f}, kHalfCycle)
        .ease(Ease::OutSine)
        .loops(-1, Loop::Yoyo);
}

}  // namespace

void DownArrowEffect::start() { bob(object(), {0.0f, -kReach}); }
void LeftArrowEffect::start() { bob(object(), {kReach, 0.0f}); }

}  // namespace nestling
