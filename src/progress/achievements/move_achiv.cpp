/*
 * Restarts the card's slide at each showing and reports the step as finished once the card has
 * arrived.
 */
#include "progress/achievements/move_achiv.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/tween/tweens.h"

namespace nestling {

void MoveAchiv::on_enable() {
    Object* card = object().child(0);
    if (!card) {
        engine().log().content_error("the achievements panel has no card to slide in");
        return;
    }
    // Put back above the screen first, since an earlier showing left it at kTo.
    card->transform.set_local_position(kFrom);
    Engine& e = engine();
    e.tweens().move_local(*card, kTo, kSeconds).ease(Ease::Linear).on_complete([&e] {
        e.step_finished("achievements");
    });
}

}  // namespace nestling
