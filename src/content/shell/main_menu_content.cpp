/*
 * Builds the menu scene around one MainMenu controller. The controller is created first, then each
 * builder adds its objects to the canvas, binds taps to the controller's methods and stores
 * references in its fields for it to use later. Objects made later lie over earlier ones, so the
 * picture comes first, then the buttons, then the popups, with the grown-ups' gate last of all.
 */
#include "content/shell/main_menu_content.h"

#include <string>

#include "content/characters/mother.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/progress/achievements_content.h"
#include "content/shell/grown_ups.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "shell/grown_ups_gate.h"
#include "shell/main_menu.h"

namespace nestling {
namespace {

// Where the pram waits, off the left edge, before it rolls in.
constexpr Vec3 kStrollerStart{-1000.0f, -50.0f, 1.0f};
// Shared by the sound and language buttons and the bottom row, whose spacing of 130 leaves gaps of
// 14 between buttons.
constexpr float kSmallButton = 116.0f;

// Only the \n marks break a line here; pieces without one run on into the next, so they end in a
// space.
const char* const kCreditsText =
    "Nestling is made by Lumen Wren.\n"
    "Pictures: our own drawings, and emoji by Twemoji (CC-BY 4.0, Twitter, Inc and others) and "
    "OpenMoji (CC BY-SA 4.0).\n"
    "Letters: Andika (SIL International) and Lohit Devanagari, SIL Open Font License 1.1.\n"
    "Voices: Festival with the CMU slt HTS voice (University of Edinburgh, Carnegie Mellon "
    "University, free licences) and eSpeak NG (GPL 3). Sounds: our own.";

// Fills the controller's Mom, stroller, tire1 and tire2. The eyes and wheels are children of their
// pictures, so they move along with them.
void build_mother(Object& c, MainMenu& menu, Assets& art) {
    Object& mom = ui::decor(c, "Mom", {10, 62}, {360, 600}, {}, art.picture(kMomWalking));
    // The closed-eyes picture has the mother's exact size and starts hidden; the blink track below
    // refers to it by the name "MomEyes", so the two must match.
    ui::decor(mom, "MomEyes", {0, 0}, {360, 600}, {}, art.picture(kMomWalkingBlink))
        .set_active(false);
    auto& moves = mom.add<Animator>();
    moves.add_state("Menumom", Clip{.tracks = {bob(8.0f, 2.6f), blink("MomEyes", 0.15f, 3.2f)}});
    menu.Mom = mom.ref();

    // The pram's picture leaves its wheels out: they turn as it rolls.
    Object& pram = ui::decor(c, "stroller", {kStrollerStart.x, kStrollerStart.y}, {420, 380}, {},
                             art.picture("menu/pram"));
    // The decor call takes only x and y; this sets the full position, including the depth of 1.
    pram.transform.set_local_position(kStrollerStart);
    menu.tire1 =
        ui::decor(pram, "tire1", {-100, -140}, {96, 96}, {}, art.picture("ui/wheel")).ref();
    menu.tire2 = ui::decor(pram, "tire2", {60, -140}, {96, 96}, {}, art.picture("ui/wheel")).ref();
    auto& rock = pram.add<Animator>();
    rock.add_state("Rock", Clip{.tracks = {wiggle(2.0f, 2.2f)}});
    // The rocking starts switched off, since the pram begins off screen and standing still.
    rock.set_enabled(false);
    menu.stroller = pram.ref();
}

// Every button here reports to the same controller, and the round ones share one disc picture,
// tinted per button.
void build_buttons(Object& c, MainMenu& menu, Assets& art) {
    const Sprite disc = art.picture("ui/disc");

    Object& play = ui::image(c, "Play", {400, -20}, {260, 260}, {}, art.picture("ui/play"));
    play.add<Button>();
    play.add<Animator>().add_state("Beckon", Clip{.tracks = {squash({1.06f, 1.06f}, 1.6f)}});
    ui::on_click(play, menu, &MainMenu::Play);

    // The sound switch shows its state on its face, the image "sound" ("crib/On" or "crib/Off").
    Object& sound = ui::round_button(c, "SoundButton", {-565, 325}, kSmallButton, palette::kSky,
                                     disc, art.picture(MainMenu::kSoundOnSprite));
    // The face is the round button's first child. It is renamed so that it can be told apart by
    // name; a change in the order of the button's children would rename the wrong object.
    sound.child(0)->name = "sound";
    ui::on_click(sound, menu, &MainMenu::SoundOnOff);

    // The language's flag, beside the sound switch and the achievements: a child knows their
    // country's flag before they read. Its face, the image "flag", is set by the menu from the
    // language.
    Object& language = ui::round_button(c, "LanguageButton", {-305, 325}, kSmallButton,
                                        palette::kCream, disc, art.picture("flags/en"));
    language.child(0)->name = "flag";
    ui::on_click(language, menu, &MainMenu::ChangeLanguage);
    // The voice clip sits on the language button itself, and the controller keeps a reference to
    // it.
    menu.LanguageName = language.add<AudioSource>("voice/this_language").ref<AudioSource>();

    // One row of the table below. The member pointer lets a single loop wire buttons that call
    // different methods, all of which must take no arguments and return void.
    struct Small {
        const char* name;
        const char* picture;
        Color tint;
        void (MainMenu::*handler)();
    };
    const Small row[] = {
        {"RateButton", "emoji/star", palette::kSun, &MainMenu::YesRateApp},
        {"MoreGames", "emoji/game_pad", palette::kSky, &MainMenu::MoreGm},
        {"PrivacyButton", "emoji/shield", palette::kMint, &MainMenu::PrivacyClick},
        {"CreditsButton", "emoji/scroll", palette::kPeach, &MainMenu::ShowCredits},
    };
    // Centres fall at 182, 312, 442 and 572. The last button ends at 572 + 58 = 630, just inside
    // the canvas edge at 640, so a fifth would not fit without moving the start.
    float x = 182.0f;
    for (const Small& b : row) {
        Object& o = ui::round_button(c, b.name, {x, -318}, kSmallButton, b.tint, disc,
                                     art.picture(b.picture));
        ui::on_click(o, menu, b.handler);
        x += 130.0f;
    }
}

// Builds the popups and hands their roots to the controller. Buttons inside them call the
// controller rather than hiding the panel themselves, except in the thank-you panel, which closes
// itself.
void build_popups(Object& c, MainMenu& menu, Assets& art) {
    const Sprite disc = art.picture("ui/disc");

    // The page says it all in the game; "VisitSite" shows only when a site is configured.
    ui::Popup privacy = ui::popup(c, "PrivacyPopup", {880, 620}, palette::kCream);
    ui::decor(privacy.card, "PrivacyPicture", {0, 232}, {110, 110}, {},
              art.picture("emoji/shield"));
    ui::text(privacy.card, "PrivacyText", kPrivacyStatement, {0, 30}, {780, 250}, 32,
             palette::kInk);
    Object& visit = ui::round_button(privacy.card, "VisitSite", {-250, -215}, 110, palette::kSky,
                                     disc, art.picture("emoji/info"));
    ui::on_click(visit, menu, &MainMenu::VisitSite);
    // Kept so that the controller can show or hide this button separately from its popup.
    menu.VisitSiteButton = visit.ref();
    Object& accept =
        ui::action_button(privacy.card, "AcceptPrivacy", ui::Action::Confirm, {0, -215}, 140);
    ui::on_click(accept, menu, &MainMenu::AcceptPrivacy);

    ui::Popup exit = ui::popup(c, "ExitPopup", {640, 460}, palette::kCream);
    ui::decor(exit.card, "ExitPicture", {0, 90}, {190, 190}, {}, art.picture("emoji/door"));
    Object& yes = ui::action_button(exit.card, "YesExit", ui::Action::Confirm, {-130, -130}, 150);
    ui::on_click(yes, menu, &MainMenu::YesExit);
    Object& no = ui::action_button(exit.card, "NoExit", ui::Action::Cancel, {130, -130}, 150);
    ui::on_click(no, menu, &MainMenu::NoExit);
    // The position in this list is the popup's number: 0 is privacy and 1 is exit. The credits,
    // thank-you and gate panels have fields of their own and are not in it.
    menu.PopUps = {privacy.root.ref(), exit.root.ref()};

    ui::Popup credits = ui::popup(c, "CreditsPanel", {960, 620}, palette::kCream);
    ui::decor(credits.card, "CreditsPicture", {0, 248}, {100, 100}, {}, art.picture("logo/wren"))
        .get<Image>()
        ->preserve_aspect = true;
    ui::text(credits.card, "CreditsText", kCreditsText, {0, 10}, {900, 360}, 26, palette::kInk);
    Object& close =
        ui::action_button(credits.card, "CloseCredits", ui::Action::Close, {0, -235}, 120);
    ui::on_click(close, menu, &MainMenu::CloseCredits);
    menu.Credits = credits.root.ref();

    // Over every other popup: a grown-up may be asked from any of them.
    menu.ThankYou = add_thank_you(c).ref();
    menu.Gate = add_grown_ups_gate(c).ref<GrownUpsGate>();
}

}  // namespace

void main_menu_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    Object& c = ui::canvas(s, "Canvas", 0);
    ui::decor(c, "Backdrop", {0, 0}, {1280, 800}, {}, art.picture("menu/backdrop"));
    ui::text(c, "Title", "Nestling", {390, 262}, {560, 150}, 112, palette::kPlum);

    // The builders below write into this component, so it has to exist before them.
    auto& menu = s.create("MenuController").add<MainMenu>();
    build_mother(c, menu, art);
    build_buttons(c, menu, art);
    build_popups(c, menu, art);
    show_achievements_button(s.engine());

    Object& sounds = s.create("ClickSounds");
    // The number names both the object and its sound, so "Click1" plays "sounds/click1". Another
    // click needs a matching sound and a higher limit here.
    for (int i = 1; i <= 4; ++i) {
        Object& o = s.create("Click" + std::to_string(i), &sounds);
        menu.SoundsArray.push_back(
            o.add<AudioSource>("sounds/click" + std::to_string(i)).ref<AudioSource>());
    }
}

}  // namespace nestling
