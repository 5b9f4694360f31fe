/*
 * Plays the birth as a timed sequence set off by one tap on the curtain. CurtainCLose starts the
 * birth routine, which waits through the silence and the crying and calls BabyCome; that swaps the
 * mothers and starts curtain_opens, which brings Next and the board. From the tap to the board it
 * takes 3 + 4 + 1 = 8 s.
 */
#include "scenes/birth/delivery_scene.h"

#include "kit/refs.h"
#include "platform/ads/ad_service.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achievement_keys.h"

namespace nestling {

DeliveryScene::DeliveryScene() { settings.achievement = achievement_keys::kCheckup; }

void DeliveryScene::begin() {
    engine().services().ads().ShowBanner();
    engine().services().ads().ShowInterstitial(kPlacement);
}

void DeliveryScene::CurtainCLose() {
    SoundsPlay();
    show(Arrow, false);
    if (Object* open = Cutain.get()) {
        // Switched off at the first tap, since another one would start a second birth routine
        // beside the first.
        if (auto* b = open->get_in_children<Button>())
            b->interactable = false;
        else
            engine().log().content_error("the curtain \"" + open->name + "\" has no button");
    }
    show(Cutain2, true);
    show(Cutain, false);
    // The slide is not waited for, so the clock and the 3 s of silence start with the tap.
    if (Object* drawn = Cutain2.get())
        engine().tweens().move_local(*drawn, {0, -341, 0}, kCurtainSeconds).ease(Ease::Linear);
    show(clock, true);
    play(clocksound);
    start_routine(birth());
}

Routine DeliveryScene::birth() {
    engine().step_finished("curtain drawn");
    co_await wait(kSilence);
    play(Crying);
    // Seen as well as heard, for the whole stage, whether or not a sound device plays it.
    show(CryBubble, true);
    // A picture of the crying once the scene has had a moment to show it.
    invoke_after(0.5f, [this] { engine().step_finished("crying"); });
    co_await wait(kCrying);
    BabyCome();
}

void DeliveryScene::BabyCome() {
    stop(clocksound);
    show(clock, false);
    stop(Crying);
    show(CryBubble, false);
    step_effects();
    play(Boy);
    show(Mom1, false);
    show(Mom2, true);
    play_state(Mom2, "Momwithbaby");
    start_routine(curtain_opens());
}

Routine DeliveryScene::curtain_opens() {
    Object* drawn = Cutain2.get();
    if (!drawn) co_return;
    // The wait keeps the open curtain, Next and the board back until the drawn curtain has slid
    // aside.
    co_await engine()
        .tweens()
        .move_local(*drawn, {398, -341, 0}, kCurtainSeconds)
        .ease(Ease::Linear);
    show(Cutain2, false);
    show(Cutain, true);
    show(Next, true);
    play(BabyLaugh);
    open_board();
    engine().services().ads().ShowInterstitial(kPlacement);
    engine().step_finished("baby");
}

}  // namespace nestling
