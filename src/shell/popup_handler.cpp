/*
 * Counts each enable in the engine's run state and shows a popup when the count divides by kEvery:
 * 1 and 2 pass, 3 and 6 show it.
 */
#include "shell/popup_handler.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace nestling {

void PopupHandler_LW::on_enable() {
    RatePacing& pacing = engine().run_state<RatePacing>();
    if (++pacing.returns % kEvery != 0) return;
    if (Object* p = RatePopup.get())
        p->set_active(true);
    else
        engine().log().content_error("PopupHandler_LW has no rate-us popup");
}

}  // namespace nestling
