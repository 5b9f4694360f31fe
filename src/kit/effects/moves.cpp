/*
 * Both slides start a tween and return at once; one target is relative to the position at start,
 * the other is fixed.
 */
#include "kit/effects/moves.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/tween/tweens.h"

namespace nestling {

void MovingScript::start() {
    const Vec3 p = object().transform.local_position();
    engine().tweens().move_local(object(), {p.x + 1.5f, p.y, 0.0f}, 1.0f).ease(Ease::Linear);
}

void MoveObj::on_enable() {
    engine().tweens().move_local(object(), {1533.877f, -3.0f, 1.0f}, 0.5f).ease(Ease::Linear);
}

}  // namespace nestling
