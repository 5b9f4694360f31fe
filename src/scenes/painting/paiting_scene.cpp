/*
 * Sets up the chosen drawing and switches between painting it and stamping on it. begin shows one
 * entry of shapes, and shown_shape later finds it again by its active flag, so no index is stored.
 * stampSelection raises Stamp and turns that drawing's canvases off, ScrollerOn does the reverse,
 * and update prints while the flag is up. The pen width is shared state in DrawingColorPen, set
 * here by the brush tray and the pencil buttons.
 */
#include "scenes/painting/paiting_scene.h"

#include <string>

#include "kit/refs.h"
#include "platform/ads/ad_service.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achievement_keys.h"
#include "scenes/painting/drawable_drawing_color.h"
#include "scenes/painting/stamp_printer.h"
#include "state/game_manager.h"

namespace nestling {

namespace {

// Walks the object and its whole subtree, so a canvas is found at whatever depth it sits under the
// drawing.
void switch_canvases_below(Object& o, bool on) {
    for (auto* canvas : o.get_all<painting::Drawable_DrawingColor>()) canvas->set_enabled(on);
    for (const auto& c : o.children()) switch_canvases_below(*c, on);
}

// Lights entry `number` (from 1) of a list of highlights and darkens the others.
void light_only(const std::vector<Ref<Object>>& shines, int number) {
    // Darkening the whole list first means a number without an entry leaves nothing lit.
    switch_images(shines, false);
    if (Object* o = at_number(shines, number)) switch_image(o, true);
}

}  // namespace

PaitingScene::PaitingScene() {
    settings.next_scene = "DrawingSelection";
    settings.achievement = achievement_keys::kPainting;
}

void PaitingScene::begin() {
    if (Object* badge = engine().try_find("Achievements Button"))
        badge->transform.set_local_scale({0, 0, 0});
    Stamp = false;
    StampCounter = 0;
    UnlockItemsPurchased();
    const int chosen = GameManager::Instance(engine()).SelectedDraw;
    // An index outside the list matches no entry, so this loop alone would hide every drawing; the
    // check below covers that.
    for (std::size_t i = 0; i < shapes.size(); ++i) show(shapes[i], static_cast<int>(i) == chosen);
    if (!at_index(shapes, chosen)) {  // a choice from nowhere: the first drawing, never none
        engine().log().warn("no drawing " + std::to_string(chosen) + "; showing the first");
        if (!shapes.empty()) show(shapes.front(), true);
    }
    show(Next, true);
    invoke_after(kBannerDelay, [this] { engine().services().ads().ShowBanner(); });
}

Object* PaitingScene::shown_shape() const {
    for (const Ref<Object>& s : shapes)
        if (s && s->active_self()) return s.get();
    return nullptr;
}

void PaitingScene::ScrollerOn(int i) {
    SoundsPlay();
    for (const Ref<Object>& tray : Scrollers) show(tray, false);
    show(Grid, true);
    Object* tray = at_index(Scrollers, i);
    show(tray ? tray->ref() : Ref<Object>(), true);
    Stamp = false;
    switch_canvases(true);
    // Of the trays, only the brush tray sets the width on opening. The pencil tray keeps the old
    // one until PencilClick sets 2.
    if (i == 0) engine().run_state<painting::DrawingColorPen>().Pen_Width = kBrushWidth;
    if (Object* content = child(tray, 0)) {
        content->transform.set_local_position(kTrayFrom);
        // kTrayTo has three heights, so i must be 0 to 2 when a tray is found. Tray 0 drops from y
        // 129 to -140, a fall of 269 units.
        engine()
            .tweens()
            .move_local(*content, {kTrayFrom.x, kTrayTo[i], 0}, kTraySeconds)
            .ease(Ease::Linear);
    }
    engine().step_finished("tray " + std::to_string(i));
}

void PaitingScene::PencilClick(int i) {
    SoundsPlay();
    engine().run_state<painting::DrawingColorPen>().Pen_Width = kPencilWidth;
    light_only(Shinepencil, i);
}

void PaitingScene::PenClick(int i) {
    SoundsPlay();
    light_only(ShineColor, i);
}

void PaitingScene::stampSelection(int num) {
    light_only(StampShine, num);
    SoundsPlay();
    ParticlesPlay();
    AppreciationPlay();
    choose_stamp(engine(), StampImage.get(), num);
    Stamp = true;
    switch_canvases(false);
}

void PaitingScene::switch_canvases(bool on) {
    Object* shape = shown_shape();
    if (!shape) return;
    switch_canvases_below(*shape, on);
}

void PaitingScene::update() {
    MiniGame::update();
    Input& input = engine().input();
    if (Object* stamp = StampImage.get(); Stamp && stamp && touch_prints_stamp(input))
        Temp =
            print_stamp(engine(), *stamp, StampCounter, input.world_position(), kStampScale)->ref();
}

}  // namespace nestling
