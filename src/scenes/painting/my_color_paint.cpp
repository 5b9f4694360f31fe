/*
 * Runs the colouring screen's buttons and its stamping touches. One flag, Stamp, decides whether a
 * press prints: stampSelection raises it, while begin, ColorSelection and StickersPlace lower it,
 * and update reads it each tick. The panel buttons hide a whole list and then show one entry of
 * it. Stickers go through spawn_sticker and then fly_and_arm, which lets them be dragged once they
 * have landed.
 */
#include "scenes/painting/my_color_paint.h"

#include <string>

#include "kit/refs.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/tween/tweens.h"
#include "scenes/painting/drawer_slide.h"
#include "scenes/painting/stamp_printer.h"
#include "scenes/painting/sticker_spawn.h"
#include "scenes/painting/stickers_drag_paint.h"

namespace nestling {

void MyColorPaint::begin() {
    Stamp = false;
    UnlockItemsPurchased();
    StampCounter = 0;
    Counter = 0;
}

void MyColorPaint::ColorSelection(int i) {
    SoundsPlay();
    Stamp = false;
    for (const Ref<Object>& p : PanelColors) show(p, false);
    // Entries count from 1, and a number without an entry leaves the whole list hidden.
    if (Object* p = at_number(PanelColors, i)) p->set_active(true);
}

void MyColorPaint::ToolSelection(int i) {
    SoundsPlay();
    for (const Ref<Object>& p : MainPanels) show(p, false);
    if (Object* p = at_number(MainPanels, i)) p->set_active(true);
    if (i == 2) slide_drawer(engine(), C1, kC1Up, kUpSeconds, kC1Down, kDownSeconds);
    if (i == 3) slide_drawer(engine(), C2, kC2Up, kUpSeconds, kC2Down, kDownSeconds);
    engine().step_finished("tools " + std::to_string(i));
}

void MyColorPaint::stampSelection(int num) {
    SoundsPlay();
    ParticlesPlay();
    AppreciationPlay();
    choose_stamp(engine(), StampImage.get(), num);
    Stamp = true;
}

void MyColorPaint::update() {
    MiniGame::update();
    Input& input = engine().input();
    // Stamp stays true after a print, so each later press off the buttons prints another copy.
    // print_stamp raises StampCounter itself, and nullopt keeps the template's scale.
    if (Object* stamp = StampImage.get(); Stamp && stamp && touch_prints_stamp(input))
        Temp = print_stamp(engine(), *stamp, StampCounter, input.world_position(), std::nullopt)
                   ->ref();
}

void MyColorPaint::StickersPlace(int i) {
    Stamp = false;
    SoundsPlay();
    step_effects();
    // Counted before the spawn: the first sticker is "Sticker1", and a spawn that fails still uses
    // up its number.
    ++Counter;
    Object* sticker =
        spawn_sticker(engine(), Sticker.get(), StickerArea.get(), kStickerMadeAt,
                      "Sticker" + std::to_string(Counter), "Paintstickers/" + std::to_string(i));
    if (!sticker) return;
    Temp2 = sticker->ref();
    Random& random = engine().random();
    const Vec3 to{random.range(kStickerMinX, kStickerMaxX),
                  random.range(kStickerMinY, kStickerMaxY), kStickerZ};
    fly_and_arm(*this, *sticker, to, kStickerFlight, kStickerArm,
                [](Object& s) { s.add<StickersDragPaint>(); });
    engine().step_finished("sticker");
}

void MyColorPaint::ShareScreenGame() {
    SoundsPlay();
    engine().services().device().share_screenshot();
}

void MyColorPaint::ExitGame() {
    SoundsPlay();
    engine().scenes().load(kDrawingPicker);
}

void MyColorPaint::BackGame() { ExitGame(); }

// VideoPanel is a reference to NotEnoughPanel, so this hides that panel.
void MyColorPaint::CrossNeedMore() { show(VideoPanel, false); }

}  // namespace nestling
