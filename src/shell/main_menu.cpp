/*
 * Runs the menu's opening animation, then answers its buttons and the back key. start() sets the
 * pram and wheels moving and brings the sound and flag buttons in line with the current state. The
 * handlers change shared state (GameManager, the asset language, the master volume) and then
 * redraw the button that shows it. Popups are reached by their index in PopUps through show(), and
 * outward links wait behind the gate, which holds a callback until it is passed.
 */
#include "shell/main_menu.h"

#include <string>

#include "platform/ads/ad_service.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/fx/animator.h"
#include "platform/input/input.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "shell/grown_ups_gate.h"
#include "state/game_manager.h"
#include "state/language.h"

namespace nestling {

void MainMenu::start() {
    instance = ref<MainMenu>();
    // Multi-touch needs no switch: the game has one pointer.
    engine().services().ads().HideBanner();
    if (Object* m = Mom.get()) {
        if (auto* a = m->get<Animator>())
            a->play("Menumom");
        else
            engine().log().content_error("Mom has no animator");
    }
    Tweens& tw = engine().tweens();
    // A quarter turn at 70 degrees a second lasts about 1.29 s, then starts again from the first
    // angle, without end.
    for (const Ref<Object>& tire : {tire1, tire2})
        if (Object* t = tire.get())
            tw.rotate_local(*t, -90.0f, kWheelSpeed)
                .speed_based()
                .ease(Ease::Linear)
                .loops(-1, Loop::Restart);
    if (Object* pram = stroller.get()) {
        tw.move_local(*pram, kStrollerStop, 2.0f)
            .delay(1.0f)
            .ease(Ease::Linear)
            .on_complete([this] {
                // The wheel tweens loop without end, so they have to be killed here or the wheels
                // would turn under a standing pram.
                Tweens& t = engine().tweens();
                for (const Ref<Object>& tire : {tire1, tire2})
                    if (Object* o = tire.get()) t.kill(*o);
                if (Object* p = stroller.get())
                    if (auto* a = p->get<Animator>()) a->set_enabled(true);
                engine().step_finished("pram");
            });
    }
    // Only the off face is set here; with sound on, the picture from the scene content stays.
    if (!GameManager::Instance(engine()).SoundOn) set_sound_face(false);
    set_flag_face();
}

void MainMenu::update() {
    // With the gate shut, each press shows the exit popup, so a second press does not close it;
    // NoExit() does.
    if (!engine().input().back_pressed()) return;
    // The back key shuts the grown-ups' gate first, then asks whether to leave.
    if (GrownUpsGate* gate = Gate.get(); gate && gate->is_open())
        gate->Close();
    else
        show(1, true);
}

void MainMenu::show(std::size_t popup, bool on) {
    Object* p = popup < PopUps.size() ? PopUps[popup].get() : nullptr;
    if (!p) {
        engine().log().content_error("MainMenu has no popup " + std::to_string(popup));
        return;
    }
    p->set_active(on);
}

void MainMenu::set_sound_face(bool on) {
    // Looked up by name on every call, so renaming the object in content leaves the face unchanged
    // without an error.
    Object* button = engine().find("sound");
    Image* face = button ? button->get<Image>() : nullptr;
    if (!face) return;
    face->sprite = engine().services().assets().picture(on ? kSoundOnSprite : kSoundOffSprite);
}

void MainMenu::set_flag_face() {
    Object* button = engine().find("flag");
    Image* face = button ? button->get<Image>() : nullptr;
    if (!face) return;
    Assets& assets = engine().services().assets();
    face->sprite = assets.picture(flag_sprite(assets.language()));
}

void MainMenu::SoundsPlay() {
    // Gives 0, 1 or 2, whatever the size of SoundsArray; a missing slot is logged and no click is
    // heard.
    const int r = engine().random().range(0, 3);
    engine().log().info(" Sound Played is = " + std::to_string(r));
    AudioSource* s =
        static_cast<std::size_t>(r) < SoundsArray.size() ? SoundsArray[r].get() : nullptr;
    if (s)
        s->play();
    else
        engine().log().content_error("MainMenu has no click sound " + std::to_string(r));
}

void MainMenu::Play() {
    SoundsPlay();
    // The hub reads this flag in its start() to switch the rate-us pacing; false keeps an arrival
    // from the menu from counting as a return from a mini-game.
    GameManager::Instance(engine()).CHeckForPanels = false;
    engine().scenes().load("SelectionScene");
}

void MainMenu::SoundOnOff() {
    GameManager& gm = GameManager::Instance(engine());
    gm.SoundOn = !gm.SoundOn;
    engine().services().audio().set_master_volume(gm.SoundOn ? 1.0f : 0.0f);
    set_sound_face(gm.SoundOn);
}

void MainMenu::ChangeLanguage() {
    switch_to_next_language(engine().services().assets(), engine().services().store());
    // set_flag_face() reads the current language, so it has to follow the switch.
    set_flag_face();
    if (AudioSource* name = LanguageName.get()) name->play();
}

void MainMenu::PrivacyClick() {
    // The callback runs when the hold succeeds, so the address is looked up then, and the button's
    // state is set before the page appears.
    behind_gate(Gate.get(), [this] {
        if (Object* visit = VisitSiteButton.get())
            visit->set_active(!engine().services().ads().PrivacyPolicy().empty());
        show(0, true);
    });
}

void MainMenu::AcceptPrivacy() {
    SoundsPlay();
    show(0, false);
}

// Not gated itself: the page with this button is opened through the gate in PrivacyClick().
void MainMenu::VisitSite() {
    engine().log().info("Privacy Link");
    SoundsPlay();
    // The page itself says what the game keeps; the address is only for a site with more.
    const std::string address = engine().services().ads().PrivacyPolicy();
    if (!address.empty()) engine().services().device().open_url(address);
}

void MainMenu::YesRateApp() {
    engine().log().info("Rating Link");
    SoundsPlay();
    behind_gate(Gate.get(), [this] {
        open_or_thank(engine(), engine().services().ads().RateUsLink(), ThankYou.get());
    });
}

void MainMenu::MoreGm() {
    SoundsPlay();
    // The game has no page of other games to open.
    behind_gate(Gate.get(), [this] { open_or_thank(engine(), "", ThankYou.get()); });
}

void MainMenu::YesExit() {
    SoundsPlay();
    engine().services().device().quit();
}

void MainMenu::NoExit() {
    SoundsPlay();
    show(1, false);
}

void MainMenu::ShowCredits() {
    SoundsPlay();
    if (Object* c = Credits.get()) c->set_active(true);
}

void MainMenu::CloseCredits() {
    SoundsPlay();
    if (Object* c = Credits.get()) c->set_active(false);
}

}  // namespace nestling
