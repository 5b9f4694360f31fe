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
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achievement_keys.h"
#include "scenes/painting/stamp_printer.h"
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
    if (Object* p = at_number(PanelColors, i)) p->set_active(true);
}

void MyColorPaint::drawer(const Ref<Object>& which, Vec3 up, Vec3 down) {
    Object* d = which.get();
    if (!d) return;
    Ref<Object> ref = which;
    engine()
        .tweens()
        .move_local(*d, up, kUpSeconds)
        .ease(Ease::Linear)
        .on_complete([this, ref, down] {
            if (Object* o = ref.get())
                engine().tweens().move_local(*o, down, kDownSeconds).ease(Ease::Linear);
        });
}

void MyColorPaint::ToolSelection(int i) {
    SoundsPlay();
    for (const Ref<Object>& p : MainPanels) show(p, false);
    if (Object* p = at_number(MainPanels, i)) p->set_active(true);
    if (i == 2) drawer(C1, kC1Up, kC1Down);
    if (i == 3) drawer(C2, kC2Up, kC2Down);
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
    if (Object* stamp = StampImage.get(); Stamp && stamp && touch_prints_stamp(input))
        Temp = print_stamp(engine(), *stamp, StampCounter, input.world_position(), std::nullopt)
                   ->ref();
}

void MyColorPaint::StickersPlace(int i) {
    Stamp = false;
    SoundsPlay();
    step_effects();
    Object* original = Sticker.get();
    Object* area = StickerArea.get();
    if (!original || !area) return;
    Object& sticker = engine().instantiate(*original, kStickerMadeAt, area);
    sticker.transform.set_local_position(kStickerMadeAt);
    ++Counter;
    sticker.name = "Sticker" + std::to_string(Counter);
    sticker.set_active(true);
    // The sticker's picture at the template's size.
    Sprite picture = engine().services().assets().picture("Paintstickers/" + std::to_string(i));
    if (auto* r = original->get<SpriteRenderer>())
        picture.pixels_per_unit = r->sprite.pixels_per_unit;
    set_picture(&sticker, picture);
    Temp2 = sticker.ref();
    Random& random = engine().random();
    const Vec3 to{random.range(kStickerMinX, kStickerMaxX),
                  random.range(kStickerMinY, kStickerMaxY), kStickerZ};
    const std::string name = sticker.name;
    engine()
        .tweens()
        .move_local(sticker, to, kStickerFlight)
        .ease(Ease::Linear)
        .on_complete([this, name] {
            invoke_after(kStickerArm, [this, name] {
                if (Object* s = engine().find(name)) {
                    s->add<BoxCollider2D>();
                    s->add<StickersDragPaint>();
                }
            });
        });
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

void MyColorPaint::CrossNeedMore() { show(VideoPanel, false); }

}  // namespace nestling
