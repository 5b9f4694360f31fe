#include "content/shell/boot_content.h"

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/shell/game_cards.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "shell/boot_bar.h"
#include "shell/loading_handler.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

// A rounded frame with a filled bar inside; returns the bar's image.
Image& progress_bar(Object& parent, Vec2 at) {
    Object& frame = ui::image(parent, "BarFrame", at, {760, 64}, palette::kWhite);
    frame.get<Image>()->corner_radius = 32;
    Object& bar = ui::image(frame, "Bar", {0, 0}, {736, 44}, palette::kBerry);
    Image& img = *bar.get<Image>();
    img.corner_radius = 22;
    img.fill_method = FillMethod::Horizontal;
    img.set_fill_amount(0.0f);
    return img;
}

// The game being opened, as its hub button shows it, with its name said aloud as the screen
// comes up: a child who tapped a picture hears where they are going.
void destination_card(Scene& s, Object& c) {
    Assets& art = s.engine().services().assets();
    const GameCard* card = game_card(GameManager::Instance(s.engine()).ScenetoLoad);
    if (!card) return;  // a scene of no hub button: nothing to show
    Object& frame = ui::decor(c, "DestinationCard", {-190, 140}, {440, 430}, palette::kWhite);
    frame.get<Image>()->corner_radius = 48;
    Object& disc = ui::decor(frame, "DestinationDisc", {0, 70}, {240, 240}, palette::kSky,
                             art.picture("ui/disc"));
    Object& icon =
        ui::decor(disc, "DestinationIcon", {0, 8}, {166, 166}, {}, art.picture(card->icon));
    icon.get<Image>()->preserve_aspect = true;
    // Two lines of room: some names take two in some languages.
    ui::text(frame, "DestinationName", card->words, {0, -138}, {400, 120}, 44, palette::kPlum);
    frame.add<AudioSource>(card->voice, false, true);
}

}  // namespace

void boot_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    Object& c = ui::canvas(s, "Canvas", 0);
    ui::image(c, "Background", {0, 0}, {1280, 800}, palette::kSky);
    ui::image(c, "Baby", {0, 110}, {208, 260}, palette::kWhite,
              art.picture("characters/baby_swaddled"));
    ui::text(c, "Title", "Nestling", {0, -90}, {900, 140}, 120, palette::kPlum);
    Image& bar = progress_bar(c, {0, -250});
    s.create("LoadingController").add<LoadingScene>().Bar = bar.ref<Image>();
}

void loading_content(Scene& s) {
    Object& c = ui::canvas(s, "Canvas", 0);
    ui::image(c, "Background", {0, 0}, {1280, 800}, palette::kPeach);
    destination_card(s, c);
    Object& loading =
        ui::text(c, "LoadingText", "Loading...", {0, -150}, {800, 90}, 64, palette::kPlum);
    Object& tap =
        ui::text(c, "TapToContinue", "Tap to play!", {0, -150}, {800, 90}, 70, palette::kBerry);
    tap.set_active(false);
    Image& bar = progress_bar(c, {0, -260});
    Object& percent = ui::text(c, "Percent", "0%", {0, -260}, {300, 60}, 40, palette::kWhite);

    // The whole screen is the continue button, so a small child can tap anywhere.
    Object& handler_object = ui::image(c, "ContinueButton", {0, 0}, {1280, 800}, {1, 1, 1, 0});
    handler_object.add<Button>();
    auto& handler = handler_object.add<LoadingHandeler_LW>();
    handler.sceneUnloking = SceneUnlocking::FromSceneString;
    handler.slider = bar.ref<Image>();
    handler.sliderText = percent.get<Text>()->ref<Text>();
    handler.loadingGameObject = loading.ref();
    handler.TapToContinueGameObject = tap.ref();
}

}  // namespace nestling
