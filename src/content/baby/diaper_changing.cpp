// The changing view "DiaperPanel": the changing table from above, covering the design view
// and taking its taps, with the baby lying on the mat in the old diaper, the target
// "DiaperColl" at its bottom, the blanket beside it and the pointers "Arrow2" (from where the
// new diaper waits to the baby) and "Arrow3" (at the baby's bottom). The new diaper comes in
// from the design view (DiaperScene::DiaperPaneltrue).
#include "content/baby/diaper_builders.h"
#include "content/common/canvas_sprite.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/baby/diaper_coll.h"
#include "scenes/baby/diaper_scene.h"

namespace nestling::diaper {
namespace {

// The baby's 400 x 560 drawing, centred here: its bottom, at (0, -142) of it, is where the new
// diaper sits (DiaperScene::kDiaperOnBaby at kOnBabyScale puts the diaper's middle there).
constexpr Vec2 kBabyAt{6.0f, 40.0f};
constexpr Vec2 kBabySize{400.0f, 560.0f};
constexpr Vec2 kBottom{0.5f, -142.2f};  // in the baby
// The old diaper (its picture has room above for a whiff) and the target under it.
constexpr Vec2 kOldDiaperAt{0.5f, -130.3f};
constexpr Vec2 kOldDiaperSize{164.0f, 124.0f};
constexpr Vec2 kTargetSize{110.0f, 70.0f};

constexpr Vec2 kBlanketRest{-430.0f, -150.0f};  // beside the baby, until it is laid over
constexpr Vec2 kBlanketSize{440.0f, 270.0f};
constexpr Vec2 kBlanketArrowAt{-430.0f, 30.0f};
constexpr Vec2 kToBabyAt{290.0f, -55.0f};  // left of where the diaper waits
constexpr Vec2 kAtBabyAt{6.0f, -5.0f};     // above the baby's bottom

constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// While the baby is changed: blinking now and then and breathing softly (a breath small
// enough that the diaper on it stays in place); asleep, it only breathes.
Clip babydiaper_clip() {
    return Clip{
        .tracks = {blink("Closeeye1/BabyBlink", 0.16f, 2.8f), squash({1.008f, 1.012f}, 2.2f)}};
}

void add_baby(const Builder& b, Object& panel) {
    DiaperScene& d = b.diaper;
    Object& baby =
        ui::decor(panel, "Baby", kBabyAt, kBabySize, palette::kWhite, b.art.picture("diaper/baby"));
    baby.add<Animator>().add_state("babydiaper", babydiaper_clip());
    d.Baby = baby.ref();
    Object& open = ui::decor(baby, "Closeeye1", {0, 0}, kBabySize, palette::kWhite,
                             b.art.picture("diaper/baby_eyes_open"));
    d.Closeeye1 = open.ref();
    // Its blink goes with the open eyes: once they are gone the baby sleeps without blinking.
    ui::decor(open, "BabyBlink", {0, 0}, kBabySize, palette::kWhite,
              b.art.picture("diaper/baby_blink"))
        .set_active(false);
    Object& shut = ui::decor(baby, "Closeeye2", {0, 0}, kBabySize, palette::kWhite,
                             b.art.picture("diaper/baby_eyes_closed"));
    shut.set_active(false);
    d.Closeeye2 = shut.ref();

    Object& old = ui::decor(baby, "OldDiaper", kOldDiaperAt, kOldDiaperSize, palette::kWhite,
                            b.art.picture("diaper/old"));
    Object& target = baby.create_child("DiaperColl");
    target.transform.set_local_position({kBottom.x, kBottom.y, 0});
    target.add<BoxCollider2D>(kTargetSize).is_trigger = true;
    target.add<DiaperColl>().OldDiaper = old.ref();
}

// The blanket, on a layer of its own above the diaper on the baby: a button, hidden until the
// diaper is on, with a hand bobbing above it.
void add_blanket(const Builder& b, Object& panel) {
    DiaperScene& d = b.diaper;
    Object& blanket = panel.create_child("Blanket");
    blanket.transform.set_local_position({kBlanketRest.x, kBlanketRest.y, 0});
    blanket.add<Canvas>().sorting_order = kBlanketOrder;
    Object& quilt = ui::button(blanket, "Quilt", {0, 0}, kBlanketSize, palette::kWhite, "",
                               b.art.picture("diaper/blanket"));
    ui::on_click(quilt, d, &DiaperScene::TapOnBlanket);
    blanket.set_active(false);
    d.Blanket = blanket.ref();

    Object& arrow = panel.create_child("BlanketArrow");
    arrow.transform.set_local_position({kBlanketArrowAt.x, kBlanketArrowAt.y, 0});
    arrow.add<Canvas>().sorting_order = kPointerOrder;
    ui::decor(arrow, "BlanketHand", {0, 0}, {96, 96}, palette::kWhite,
              b.art.picture("ui/point_down"))
        .add<DownArrowEffect>();
    arrow.set_active(false);
    d.BlanketArrow = arrow.ref();
}

// The two pointers, sprites shown and hidden by their alpha alone.
void add_pointers(const Builder& b, Object& panel) {
    Object& to_baby =
        canvas_sprite(panel, "Arrow2", b.art, "ui/point_left", kToBabyAt, kPointerOrder);
    to_baby.get<SpriteRenderer>()->color = kClear;
    to_baby.add<LeftArrowEffect>();
    Object& at_baby =
        canvas_sprite(panel, "Arrow3", b.art, "ui/point_down", kAtBabyAt, kPointerOrder);
    at_baby.get<SpriteRenderer>()->color = kClear;
    at_baby.add<DownArrowEffect>();
}

}  // namespace

void add_changing_view(const Builder& b) {
    Object& layer = ui::canvas(b.scene, "ChangingLayer", kChangingOrder);
    Object& panel = ui::image(layer, "DiaperPanel", {0, 0}, {1280, 800}, palette::kWhite,
                              b.art.picture("diaper/changing"));
    b.diaper.DiaperPanel = panel.ref();
    add_baby(b, panel);
    add_blanket(b, panel);
    add_pointers(b, panel);
    panel.set_active(false);
}

}  // namespace nestling::diaper
