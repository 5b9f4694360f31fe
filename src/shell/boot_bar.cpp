#include "shell/boot_bar.h"

#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achivement_button.h"
#include "shell/splash.h"

namespace nestling {

void BootBar::fill_step(bool& is_ok, float step) {
    if (!is_ok) return;
    Image* bar = Bar.get();
    if (bar && bar->fill_amount() < 1.0f) {
        bar->set_fill_amount(bar->fill_amount() + step);
        return;
    }
    is_ok = false;
    engine().log().info("else");
    engine().scenes().load("MainMenu");
}

// The screen's aspect is held at 1.6 by the window's letterbox, so there is nothing to set.
void Loading::start() {}

Routine LoadingScene::hide_banner_forever() {
    for (;;) {
        engine().services().ads().HideBanner();
        co_await wait(0.1f);
    }
}

void LoadingScene::start() {
    Services& s = engine().services();
    start_routine(hide_banner_forever());
    s.ads().HideBanner();
    s.device().keep_screen_awake(true);
    AchivementButton::Show(engine(), false);  // multi-touch needs no switch: there is one pointer
    if (engine().scenes().active_name() != "Loading") isOK = true;
}

}  // namespace nestling
