#include "content/shell/boot_content.h"

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "shell/boot_bar.h"
#include "shell/loading_handler.h"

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

}  // namespace

void boot_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    Object& c = ui::canvas(s, "Canvas", 0);
    ui::image(c, "Background", {0, 0}, {1280, 800}, palette::kSky);
    ui::image(c, "Baby", {0, 110}, {260, 260}, palette::kWhite, art.picture("emoji/baby"));
    ui::text(c, "Title", "Nestling", {0, -90}, {900, 140}, 120, palette::kPlum);
    Image& bar = progress_bar(c, {0, -250});
    s.create("LoadingController").add<LoadingScene>().Bar = bar.ref<Image>();
}

void loading_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    Object& c = ui::canvas(s, "Canvas", 0);
    ui::image(c, "Background", {0, 0}, {1280, 800}, palette::kPeach);
    ui::image(c, "Bottle", {-420, 120}, {200, 200}, palette::kWhite, art.picture("emoji/bottle"));
    ui::image(c, "Duck", {420, 120}, {200, 200}, palette::kWhite, art.picture("emoji/duck"));
    Object& loading = ui::text(c, "LoadingText", "Loading...", {0, -150}, {800, 90}, 64, palette::kPlum);
    Object& tap = ui::text(c, "TapToContinue", "Tap to play!", {0, -150}, {800, 90}, 70, palette::kBerry);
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
