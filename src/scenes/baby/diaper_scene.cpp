/*
 * Runs the diaper change from the design to the sleeping baby. The design is driven by buttons in
 * no fixed order; from Done on, DiaperPaneltrue, DiaperCome and DragDiaper start one another
 * through a delay and a tween's completion. DiaperColl then calls BlanketTime, and the tap on the
 * blanket ends the scene. The diaper is moved between views, not copied, so its stickers travel
 * along as its children. designing_ is shared by both halves: Done clears it, and the delayed
 * arming of a sticker checks it.
 */
#include "scenes/baby/diaper_scene.h"

#include <string>

#include "kit/refs.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "scenes/baby/diaper_drag.h"
#include "scenes/baby/diaper_sticker_drag.h"
#include "scenes/painting/drawable.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

// An option list's content starts above its window and slides down into it: to x, kListTop
// from x, y; the colour list (the first) lies lower in its content than the others.
constexpr float kListTop = 311.0f;
constexpr Vec2 kColourListShown{0.0f, -731.0f};
constexpr Vec2 kOtherListShown{10.475f, -475.65f};

// Where a new sticker lands on the diaper, in the diaper's own units: a band across its middle.
constexpr float kStickerMinX = -0.23f, kStickerMaxX = 0.26f;
constexpr float kStickerMinY = 0.93f, kStickerMaxY = 1.46f;

constexpr Vec3 kBlanketOver{0.0f, -185.0f, 1.0f};
// In DiaperPanel's units: x 1320.48 against 463 at the waiting place, so the diaper travels about
// 857 units leftwards as it comes in.
constexpr Vec3 kDiaperLeavesDesign{1320.48f, -405.3603f, 0.0f};

// A straight move at an even pace, the way everything in this scene moves.
TweenHandle slide(Object& o, Vec3 to, float seconds) {
    return o.engine().tweens().move_local(o, to, seconds).ease(Ease::Linear);
}

void switch_canvas(Object* canvas, bool on) {
    // A null canvas is passed over silently, while a canvas without a brush is reported as a
    // content error.
    if (!canvas) return;
    if (auto* brush = canvas->get<painting::Drawable>())
        brush->set_enabled(on);
    else
        canvas->engine().log().content_error("\"" + canvas->name + "\" has no brush");
}

}  // namespace

void DiaperScene::begin() {
    Counter = 0;
    designing_ = true;
}

// --- Design -------------------------------------------------------------------------------------

void DiaperScene::ScrollerOn(int i) {
    SoundsPlay();
    for (const Ref<Object>& list : Scrollers) show(list, false);
    show(Grid, true);
    show(TabHint, false);
    Object* list = at_index(Scrollers, i);
    if (!list) {
        engine().log().content_error("there is no option list " + std::to_string(i));
        return;
    }
    list->set_active(true);
    Object* content = child(list, 0);
    if (!content) return;
    const Vec2 shown = i == 0 ? kColourListShown : kOtherListShown;
    content->transform.set_local_position({shown.x, kListTop, 0.0f});
    // Both distances take the same 0.5 s: the colour list covers 311 + 731 = 1042 units and the
    // others 786.65, so the colour list moves faster.
    slide(*content, {shown.x, shown.y, 0.0f}, kListSlide);
    engine().step_finished("list opened");
}

// No caller passes true twice, so after a call at most one canvas paints; two falses stop painting
// altogether.
void DiaperScene::switch_painting(bool colour, bool pattern) {
    switch_canvas(PaintObj.get(), colour);
    switch_canvas(TexObj.get(), pattern);
}

void DiaperScene::Colorsbtn(int i) {
    SoundsPlay();
    switch_painting(true, false);
    switch_images(Colorshien, false);
    switch_image(at_number(Colorshien, i), true);
    // Buttons count from 1 and Col from 0: button 3 lights ring 2 and stores 2.
    GameManager::Instance(engine()).Col = i - 1;
    engine().step_finished("colour");
}

void DiaperScene::Pattrbtn(int i) {
    SoundsPlay();
    switch_painting(false, true);
    switch_images(Texshine, false);
    switch_image(at_number(Texshine, i), true);
    engine().step_finished("pattern");
}

void DiaperScene::StickersPlace(int i) {
    ParticlesPlay();
    AppreciationPlay();
    TaskPlay();
    switch_painting(false, false);
    switch_images(Shine2, false);
    switch_image(at_number(Shine2, i), true);
    Object* diaper = MainObjDiaper.get();
    const Object* original = Sticker.get();
    if (!diaper || !original) return;

    Object& sticker = engine().instantiate(*original, {0.0f, 0.0f, 0.0f});
    ++Counter;
    sticker.name = "Sticker" + std::to_string(Counter);
    sticker.tag = "Stickers";
    // Must come before the slide, whose target is in the diaper's own units. It also places the
    // sticker after the diaper's own parts, which stickers_stay relies on.
    sticker.set_parent(diaper);
    sticker.set_active(true);
    set_picture(&sticker, engine().services().assets().picture("stickers/" + std::to_string(i)));
    Temp = sticker.ref();
    Random& random = engine().random();
    const float a = random.range(kStickerMinX, kStickerMaxX);
    const float b = random.range(kStickerMinY, kStickerMaxY);
    // Copied because Counter may move on during the flight: after two taps within 0.4 s it stands
    // at 2, while the first flight still has to arm "Sticker1".
    const int number = Counter;
    slide(sticker, {a, b, 0.0f}, kStickerFlight).on_complete([this, number] {
        DragStikcers(number);
    });
    engine().step_finished("sticker");
}

void DiaperScene::DragStikcers(int index) {
    engine().log().info("Number  : " + std::to_string(index));
    invoke_after(kStickerArm, [this, index] {
        // Once the diaper has left the design it keeps its stickers where they are.
        if (!designing_) return;
        // Looked up by name when the delay is over, so a sticker that has gone meanwhile is
        // skipped. This needs the numbers to stay unique within a visit.
        Object* sticker = engine().find("Sticker" + std::to_string(index));
        if (!sticker) return;
        sticker->add<BoxCollider2D>();
        sticker->add<StickersDragDiaper>();
    });
}

// --- The change ---------------------------------------------------------------------------------

void DiaperScene::DiaperPaneltrue() {
    SoundsPlay();
    // Cleared before anything moves, so a flight that ends from here on leaves its sticker
    // unarmed.
    designing_ = false;
    Object* diaper = MainObjDiaper.get();
    if (diaper) {
        diaper->set_parent(DiaperPanel.get(), false);
        // Set after the change of parent, since the position is meant in DiaperPanel's units.
        diaper->transform.set_local_position(kDiaperLeavesDesign);
    }
    switch_painting(false, false);
    // switch_painting reaches only the brushes, so the canvases' colliders have to be switched off
    // separately.
    switch_collider(PaintObj.get(), false);
    switch_collider(TexObj.get(), false);
    show(DiaperPanel, true);
    play_state(Baby, "babydiaper");
    engine().step_finished("changing view");
    // Timed, not tied to the end of the baby's animation: the diaper can be taken 1.2 + 0.6 = 1.8
    // s after Done.
    invoke_after(kComeDelay, [this] { DiaperCome(); });
}

void DiaperScene::DiaperCome() {
    AppreciationPlay();
    Object* diaper = MainObjDiaper.get();
    if (!diaper) return;
    diaper->transform.set_local_scale({kWaitingScale, kWaitingScale, kWaitingScale});
    // The stickers lose their grips before the diaper gains its own, so a press on a sticker takes
    // the whole diaper.
    slide(*diaper, kDiaperWaits, kComeSeconds).on_complete([this] {
        stickers_stay();
        DragDiaper();
    });
}

// Stickers that are not draggable yet (still flying in) are left as they are: they never will
// be, since the diaper has left the design.
void DiaperScene::stickers_stay() {
    Object* diaper = MainObjDiaper.get();
    if (!diaper) return;
    // With two stickers placed, this visits children 5 and 6. A new part added to the diaper needs
    // kOwnParts raised, or it would be treated as a sticker.
    for (std::size_t i = kOwnParts; i < diaper->child_count(); ++i) {
        Object* sticker = diaper->child(i);
        if (auto* grip = sticker->get<Collider>()) grip->set_enabled(false);
        if (auto* drag = sticker->get<StickersDragDiaper>()) drag->set_enabled(false);
    }
}

void DiaperScene::DragDiaper() {
    // Shown by its alpha, not by activation, because DiaperDrag and DiaperColl fade this same
    // object.
    tint(engine().find(DiaperDrag::kToBaby), {1.0f, 1.0f, 1.0f, 1.0f});
    Object* diaper = MainObjDiaper.get();
    if (!diaper) return;
    // At the waiting scale of 142.4198 the grip is about 245 by 150 canvas units, centred some 174
    // above the diaper's origin.
    diaper->add<BoxCollider2D>(kGripSize, kGripOffset);
    diaper->add<DiaperDrag>();
    engine().step_finished("diaper here");
}

void DiaperScene::BlanketTime() {
    show(Blanket, true);
    show(BlanketArrow, true);
}

void DiaperScene::TapOnBlanket() {
    TaskPlay();
    AppreciationPlay();
    show(BlanketArrow, false);
    Object* blanket = Blanket.get();
    if (!blanket) return;
    slide(*blanket, kBlanketOver, kBlanketSeconds).on_complete([this] {
        show(Closeeye2, true);
        if (Object* open = Closeeye1.get()) open->transform.set_local_scale({0.0f, 0.0f, 0.0f});
        report_finished();  // the baby is changed and asleep; the scene pays no board
        engine().step_finished("asleep");
        // Counted from the blanket coming to rest, so the hint appears 0.5 + 1.5 = 2 s after the
        // tap.
        invoke_after(kHomeHintDelay, [this] { show(HomeHint, true); });
    });
}

}  // namespace nestling
