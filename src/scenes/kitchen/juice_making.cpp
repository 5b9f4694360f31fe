/*
 * Runs the juice dish as a chain of steps: a short routine moves the props, waits for them, then
 * calls the method that hands the child the next thing to drag or tap. Between the routines
 * control comes back from the stage's targets, which call KnifeOut, PressJuicerBtn and Drinktime
 * through the static instance; the running juicer is ended by a timer instead. Props are looked up
 * just before use, so one that is gone loses its own move while the chain still goes on.
 */
#include "scenes/kitchen/juice_making.h"

#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "scenes/baby/bath_drag.h"
#include "scenes/kitchen/cooking_drag.h"
#include "scenes/kitchen/cooking_scene.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

void JuiceMaking::start() {
    Indi2 = false;
    instance = ref<JuiceMaking>();
    start_routine(plate_and_knife_come());
}

void JuiceMaking::on_destroy() {
    // Clears only its own entry: another controller may have put itself in instance before this
    // one goes.
    if (instance.get() == this) instance.reset();
}

void JuiceMaking::effects() const {
    if (CookingScene* kitchen = CookingScene::instance.get()) kitchen->step_effects();
}

Routine JuiceMaking::plate_and_knife_come() {
    Tweens& tweens = engine().tweens();
    if (Object* plate = Plate.get())
        co_await tweens.move_local(*plate, kPlateHere, kMoveSeconds).ease(Ease::Linear);
    show(ArrowKnife, true);
    if (Object* knife = Knife.get())
        co_await tweens.scale_local(*knife, {kKnifeScale, kKnifeScale, kKnifeScale}, kMoveSeconds)
            .ease(Ease::OutBounce);
    engine().step_finished("oranges here");
}

void JuiceMaking::KnifeOut() {
    effects();
    show(ArrowKnife, false);
    if (Object* knife = Knife.get()) {
        // Taken from the finger: no release comes.
        if (auto* drag = knife->get<CookingDrag>()) drag->destroy();
        if (auto* box = knife->get<BoxCollider2D>()) box->destroy();
    }
    start_routine(knife_leaves());
}

Routine JuiceMaking::knife_leaves() {
    Tweens& tweens = engine().tweens();
    if (Object* knife = Knife.get())
        co_await tweens.move_local(*knife, kKnifeGone, kMoveSeconds)
            .delay(kKnifeOutDelay)
            .ease(Ease::Linear);
    if (Object* plate = Plate.get())
        co_await tweens.move_local(*plate, kPlateAside, kMoveSeconds).ease(Ease::Linear);
    if (Object* machine = Machine.get())
        co_await tweens.move_local(*machine, kMachineHere, kMoveSeconds).ease(Ease::Linear);
    Dragslice();
}

void JuiceMaking::Dragslice() {
    show(ArrowToJug, true);
    for (const Ref<Object>& p : slice) {
        Object* piece = p.get();
        if (!piece) continue;
        piece->add<CookingDrag>();
        piece->add<BoxCollider2D>();  // fitted to the piece's picture
    }
    engine().step_finished("juicer here");
}

void JuiceMaking::PressJuicerBtn() {
    show(ArrowToJug, false);
    effects();
    switch_button(JuicBtn.get(), true);
    tint(JuiceArrow.get(), kOpaqueWhite);
    engine().step_finished("juicer loaded");
}

void JuiceMaking::BtnPressed() {
    start_routine(MachineVibrate());
    CookingScene* kitchen = CookingScene::instance.get();
    if (kitchen) {
        kitchen->TaskPlay();
        play(kitchen->JuicerSound);
    }
    switch_button(JuicBtn.get(), false);  // a second tap does nothing while it runs
    tint(JuiceArrow.get(), kClearWhite);
    switch_animation(Machine.get(), true);
    Tweens& tweens = engine().tweens();
    for (const Ref<Object>& i : Ingre)
        if (Object* fruit = i.get())
            if (auto* sprite = fruit->get<SpriteRenderer>())
                tweens.color(*sprite, kClearWhite, kFruitFadeSeconds).ease(Ease::Linear);
    // Longer than the 2.0 s fade above, so the fruit is fully clear about 0.5 s before the juice
    // shows.
    invoke_after(kJuicingSeconds, [this] { JuiceReady(); });
    engine().step_finished("juicing");
}

// Has no end of its own: it buzzes until JuiceReady stops the routines. The wait comes first, so
// the first buzz is 0.1 s after the press.
Routine JuiceMaking::MachineVibrate() {
    for (;;) {
        co_await wait(kBuzzEvery);
        engine().services().device().vibrate();
    }
}

void JuiceMaking::JuiceReady() {
    // Must come before glass_comes is started below, or it would stop that routine as well.
    stop_all_routines();  // the buzzing
    CookingScene* kitchen = CookingScene::instance.get();
    if (kitchen) stop(kitchen->JuicerSound);
    effects();
    for (const Ref<Object>* o : {&obj1, &obj2, &obj3}) set_alpha(o->get(), 0.0f);
    tint(FinalLayer.get(), kOpaqueWhite);
    switch_animation(Machine.get(), false);
    start_routine(glass_comes());
}

Routine JuiceMaking::glass_comes() {
    Tweens& tweens = engine().tweens();
    if (Object* glass = Glass.get())
        co_await tweens.move_local(*glass, kGlassHere, kMoveSeconds).ease(Ease::Linear);
    // Not awaited: the jug can already be carried while the lid takes its 0.5 s to come off.
    if (Object* lid = Lid.get()) tweens.move_local(*lid, kLidOff, kMoveSeconds).ease(Ease::Linear);
    DragJug();
}

void JuiceMaking::DragJug() {
    if (Object* j = jug.get()) j->add<CookingDrag>();
    show(ArrowfromJug, true);
    engine().step_finished("juice ready");
}

// Called at the end of the pour, so the glass gets its drag only after the juice has stopped
// running into it.
void JuiceMaking::Drinktime() {
    if (Object* glass = Glass.get()) glass->add<BathDrag>().settings.hint = GlassToDrink;
    show(GlassToDrink, true);
    engine().step_finished("glass full");
}

}  // namespace nestling
