/*
 * Fires the trigger on the referenced animator, or logs a content error naming this object when
 * the reference yields none.
 */
#include "kit/effects/shake.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/animator.h"

namespace nestling {

void Shake::ShakeCam() {
    if (Animator* a = CamAnim.get())
        a->set_trigger(kTrigger);
    else
        engine().log().content_error("\"" + object().name + "\" shakes no camera animation");
}

}  // namespace nestling
