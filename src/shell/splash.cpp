/*
 * Plays the splash as one timed routine that starts tweens and waits between them, while the
 * tweens run on alongside. The letters and pictures come from lists of references, and an entry
 * whose object is gone is skipped but still takes its wait, so the rhythm stays the same.
 */
#include "shell/splash.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achivement_button.h"

namespace nestling {

void Splash::start() { AchivementButton::Show(engine(), false); }

void SplashLumenWren::start() { start_routine(intro()); }

void SplashLumenWren::shake_forever(Object& o) {
    // Loops without end (-1), so the shake lasts as long as the tween does.
    engine()
        .tweens()
        .shake_local(
            o, 0.4f,
            {.strength = 1.0f, .vibrato = 10, .randomness = 70.0f, .snap = false, .fade_out = true})
        .ease(Ease::Linear)
        .loops(-1, Loop::Yoyo);
}

Routine SplashLumenWren::intro() {
    Tweens& tw = engine().tweens();
    if (Object* p = WrenParent.get())
        tw.move_anchored_y(*p, 209.0f, 1.5f).ease(Ease::Linear).loops(-1, Loop::Yoyo);
    co_await wait(2.0f);
    for (auto& letter : Lumen) {
        if (Object* l = letter.get()) {
            if (auto* img = l->get<Image>()) tw.fade(*img, 1.0f, 0.3f);
            shake_forever(*l);
        }
        co_await wait(0.1f);
    }
    for (auto& picture : Wren) {
        if (Object* w = picture.get()) {
            w->set_active(true);
            tw.move_anchored_x(*w, w->transform.anchored_position().x + 60.0f, 0.3f)
                .ease(Ease::OutBack);
        }
        // Shorter than the 0.3 s slide, so the next picture sets off while this one is still
        // moving.
        co_await wait(0.2f);
    }
    for (auto& picture : Wren) {
        if (Object* w = picture.get()) shake_forever(*w);
        co_await wait(0.1f);
    }
    engine().step_finished("logo");
}

}  // namespace nestling
