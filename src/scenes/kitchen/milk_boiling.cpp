/*
 * Drives the warm milk dish as a chain in which each tap or drop starts a routine, and the end of
 * that routine opens the next action. MilkBoiling brings items in and out and counts knob taps in
 * firecount; Stovecoll and GlassColl catch the carried items, play the pouring, and hand control
 * back through MilkBoiling::instance with Milkcome, MilkBack and PankBack. An item gets its
 * draggable after its slide has ended, so a carry does not compete with the slide. Routines that
 * wait look their objects up again afterwards where these may have gone in the meantime.
 */
#include "scenes/kitchen/milk_boiling.h"

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "scenes/kitchen/cooking_drag.h"
#include "scenes/kitchen/cooking_scene.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The three effects of a finished step, when the kitchen is there.
void celebrate() {
    if (CookingScene* kitchen = CookingScene::instance.get()) kitchen->step_effects();
}

// Accepts null because callers pass the result of child() directly, and the carton or pan may have
// gone during a pour.
void play_effect(Object* o, bool on) {
    if (!o) return;
    if (auto* fx = o->get<ParticleSystem>()) {
        if (on)
            fx->play();
        else
            fx->stop();
    }
}

}  // namespace

// --- The stage ---------------------------------------------------------------------------------

void MilkBoiling::start() {
    firecount = 0;
    // The stove top and the glass reach this stage through `instance`; without it their pours
    // would end and no next step would start.
    instance = ref<MilkBoiling>();
    knob_takes_taps(false);  // until the stove is in
    start_routine(stove_comes());
}

// The tween is awaited, so the pointer and the knob wait for the stove to arrive. Without a stove
// object they are ready at once.
Routine MilkBoiling::stove_comes() {
    if (Object* stove = Stove.get())
        co_await engine().tweens().move_local(*stove, kStoveHere, kSlideSeconds).ease(Ease::Linear);
    show(Arrow1, true);
    if (CookingScene* kitchen = CookingScene::instance.get()) kitchen->SoundsPlay();
    knob_takes_taps(true);
    engine().step_finished("stove in");
}

// The taps stay with btnoff throughout: fire_on shows btnon, but the button switched here is the
// one on btnoff.
void MilkBoiling::knob_takes_taps(bool on) {
    if (Object* knob = btnoff.get())
        if (auto* button = knob->get<Button>()) button->set_enabled(on);
}

// The first tap makes firecount 1 and lights the fire, the second makes it 2 and puts it out. Each
// accepted tap closes the knob, and it is MilkisBoiling that opens it again after the first, so
// the second tap cannot come before the milk has boiled.
void MilkBoiling::StoveBtn() {
    if (firecount >= 2) return;  // the milk is done: the knob has nothing more to do
    CookingScene* kitchen = CookingScene::instance.get();
    if (kitchen) play(kitchen->Stoveon);
    ++firecount;
    knob_takes_taps(false);
    if (firecount == 1)
        fire_on();
    else
        fire_off();
}

void MilkBoiling::fire_on() {
    // This sound belongs to the burning fire; fire_off stops it.
    if (CookingScene* kitchen = CookingScene::instance.get()) play(kitchen->FireOn);
    show(Fire, true);
    show(Arrow1, false);
    show(btnon, true);
    engine().step_finished("fire on");
    start_routine(pan_comes());
}

Routine MilkBoiling::pan_comes() {
    Object* pan = Pan.get();
    if (!pan) co_return;
    co_await engine().tweens().move_local(*pan, kPanBeside, kSlideSeconds).ease(Ease::Linear);
    // Draggable and collider are added after the slide, so the pan cannot be picked up or meet the
    // stove top while its tween still moves it.
    pan->add<CookingDrag>();
    show_child(pan, kPanCarryHint, true);
    pan->add<BoxCollider2D>();
    engine().step_finished("pan ready");
}

// Called by Stovecoll::pan_on once the pan sits on the stove, which keeps the carton away until
// there is a pan to pour into.
void MilkBoiling::Milkcome() {
    if (CookingScene* kitchen = CookingScene::instance.get()) kitchen->SoundsPlay();
    start_routine(carton_comes());
}

Routine MilkBoiling::carton_comes() {
    Object* carton = Milk.get();
    if (!carton) co_return;
    co_await engine().tweens().move_local(*carton, kMilkBeside, kSlideSeconds).ease(Ease::Linear);
    carton->add<CookingDrag>();
    show_child(carton, kCartonHint, true);
    carton->add<BoxCollider2D>();
    engine().step_finished("milk ready");
}

// Called at the end of Stovecoll::pour_carton, when the milk has risen in the pan.
void MilkBoiling::MilkBack() {
    celebrate();
    engine().step_finished("milk in pan");
    start_routine(carton_leaves());
}

Routine MilkBoiling::carton_leaves() {
    if (Object* carton = Milk.get()) {
        Tweens& tweens = engine().tweens();
        co_await tweens.rotate_local(*carton, kCartonAwayDegrees, kTurnSeconds).ease(Ease::Linear);
        // The carton is fetched again because it may have been destroyed during the turn. Its
        // slide away is not awaited, so the boiling starts while the carton is still leaving.
        if ((carton = Milk.get()))
            tweens.move_local(*carton, kGone, kSlideSeconds).ease(Ease::Linear);
    }
    // Outside the check on purpose of order: the boiling follows even when there is no carton to
    // send away.
    start_routine(MilkisBoiling());
}

Routine MilkBoiling::MilkisBoiling() {
    // The steam outlasts this routine; fire_off is what stops it, after the second tap.
    if (ParticleSystem* steam = Steam.get()) steam->play();
    co_await wait(kBoilSeconds);
    show(Arrow1, true);
    knob_takes_taps(true);
    if (CookingScene* kitchen = CookingScene::instance.get()) {
        kitchen->TaskPlay();
        kitchen->AppreciationPlay();
    }
    engine().step_finished("milk boiled");
}

// Undoes fire_on and the boiling together: sound, flame, lit knob, pointer and steam. The knob
// stays closed, because StoveBtn shut it before coming here.
void MilkBoiling::fire_off() {
    if (CookingScene* kitchen = CookingScene::instance.get()) stop(kitchen->FireOn);
    show(Fire, false);
    show(Arrow1, false);
    show(btnon, false);
    if (ParticleSystem* steam = Steam.get()) steam->stop();
    engine().step_finished("fire off");
    start_routine(glass_comes());
}

Routine MilkBoiling::glass_comes() {
    if (Object* glass = Glass.get())
        co_await engine()
            .tweens()
            .move_local(*glass, kGlassHere, kGlassSlideSeconds)
            .ease(Ease::Linear);
    Object* pan = Pan.get();
    if (!pan) co_return;
    // The second carry uses PanDraq in place of CookingDrag, since the milk and the rim now have
    // to change drawing order along with the pan.
    pan->add<PanDraq>();
    show_child(pan, kPanPourHint, true);
    // pan_comes already added the pan's box, so here it is switched on, not added a second time.
    switch_collider(pan, true);
    engine().step_finished("glass here");
}

void MilkBoiling::PankBack() {
    celebrate();
    engine().step_finished("milk in glass");
    start_routine(pan_leaves());
}

// The pan's turn and its slide are both awaited, so the straw drops in after the pan has gone.
// Without a pan the straw comes at once.
Routine MilkBoiling::pan_leaves() {
    Tweens& tweens = engine().tweens();
    if (Object* pan = Pan.get()) {
        co_await tweens.rotate_local(*pan, 0.0f, kTurnSeconds).ease(Ease::Linear);
        if ((pan = Pan.get()))
            co_await tweens.move_local(*pan, kGone, kPanLeavesSeconds).ease(Ease::Linear);
    }
    if (Object* straw = Straw.get()) {
        set_tint(*straw, kOpaqueWhite);
        // Not awaited: "straw in" is reported and the glass can be carried while the straw is
        // still settling. OutBack carries it slightly past its place and back.
        tweens.move_local(*straw, kStrawIn, kSlideSeconds).ease(Ease::OutBack);
    }
    Object* glass = Glass.get();
    if (!glass) co_return;
    glass->add<CookingDrag>();
    show_child(glass, kGlassHint, true);
    if (auto* box = glass->get<BoxCollider2D>()) box->size = kGlassBox;
    engine().step_finished("straw in");
}

// --- The stove top -----------------------------------------------------------------------------

Stovecoll::Stovecoll() : DropTarget(Who().own_name("StoveColl")) {}

// Two different items land here, so the tag is sorted out in this method; the constructor names
// just the stove top. Other tags are ignored.
void Stovecoll::hit(Collider& other) {
    Object& item = other.object();
    if (item.tag == "Bn")
        pan_on(item);
    else if (item.tag == "milk")
        carton_on(item);
}

// The pan is snapped into place upright, wherever it was let go. The stove top's collider is left
// on, because the carton has to land on it next.
void Stovecoll::pan_on(Object& pan) {
    take_item(pan, pan.get<CookingDrag>());
    show_child(&pan, MilkBoiling::kPanCarryHint, false);
    set_sorting_order(pan, kPanOrder);
    pan.transform.set_local_rotation(0.0f);
    pan.transform.set_local_position(MilkBoiling::kPanOnStove);
    celebrate();
    engine().step_finished("pan on stove");
    if (MilkBoiling* milk = MilkBoiling::instance.get()) milk->Milkcome();
}

void Stovecoll::carton_on(Object& carton) {
    take_item(carton, carton.get<CookingDrag>());
    switch_collider(&object(), false);  // nothing more goes on the stove
    set_sorting_order(carton, kCartonOrder);
    show_child(&carton, MilkBoiling::kCartonHint, false);
    carton.transform.set_local_position(MilkBoiling::kMilkPouring);
    engine().step_finished("carton on stove");
    // The routine outlives this call, so it is given a Ref, which can be checked after each wait,
    // and not the plain reference.
    start_routine(pour_carton(carton.ref()));
}

// The tip takes 0.4 s and the delay 0.6 s, so the milk starts to rise 1 s after landing and the
// pour effect runs 1.8 s in all. The stage is told last, so the carton does not turn away in the
// middle of the pour.
Routine Stovecoll::pour_carton(Ref<Object> carton) {
    Tweens& tweens = engine().tweens();
    if (Object* c = carton.get())
        co_await tweens.rotate_local(*c, MilkBoiling::kCartonTipDegrees, MilkBoiling::kTurnSeconds)
            .ease(Ease::Linear);
    Object* stream = child(carton.get(), MilkBoiling::kCartonPour);
    play_effect(stream, true);
    CookingScene* kitchen = CookingScene::instance.get();
    if (kitchen) play(kitchen->MilkPour);
    // This is Stovecoll's own PanMilk, while GlassColl::pour_pan empties the one held by
    // MilkBoiling. Both have to refer to the same object, or the milk that grows here would not be
    // the milk that shrinks there.
    if (Object* milk = PanMilk.get()) {
        const float full = MilkBoiling::kMilkInPan;
        co_await tweens.scale_local(*milk, {full, full, full}, MilkBoiling::kPourSeconds)
            .delay(MilkBoiling::kPourDelay)
            .ease(Ease::Linear);
    }
    play_effect(child(carton.get(), MilkBoiling::kCartonPour), false);
    if ((kitchen = CookingScene::instance.get())) stop(kitchen->MilkPour);
    if (MilkBoiling* milk = MilkBoiling::instance.get()) milk->MilkBack();
}

// --- The glass ---------------------------------------------------------------------------------

GlassColl::GlassColl() : DropTarget(Who().own_name("glass-front").other_tag("Bn")) {}

// No tag test is needed here: the constructor asks for "Bn", the pan's tag, so `other` is handled
// as the pan.
void GlassColl::hit(Collider& other) {
    Object& pan = other.object();
    take_item(pan, pan.get<PanDraq>());
    show_child(&pan, MilkBoiling::kPanPourHint, false);
    // Pan 13, milk 15, rim 16: the rim stays in front of the milk and the milk in front of the pan
    // while it pours.
    set_sorting_order(pan, kPanOrder);
    if (Object* rim = child(&pan, MilkBoiling::kPanRim)) set_sorting_order(*rim, kPanRimOrder);
    if (Object* milk = child(&pan, MilkBoiling::kPanMilkLayer))
        set_sorting_order(*milk, kPanMilkOrder);
    pan.transform.set_local_rotation(0.0f);
    pan.transform.set_local_position(MilkBoiling::kPanPouring);
    engine().step_finished("pan over glass");
    start_routine(pour_pan(pan.ref()));
}

// After the 0.6 s tip, the emptying and the filling start together but just the filling is
// awaited. The pan is empty at 1.2 s; the glass begins to fill at 1 s and is full at 2.01 s, which
// is when the pour effect and its sound stop.
Routine GlassColl::pour_pan(Ref<Object> pan) {
    Tweens& tweens = engine().tweens();
    if (Object* p = pan.get())
        co_await tweens.rotate_local(*p, MilkBoiling::kPanTipDegrees, MilkBoiling::kSlideSeconds)
            .ease(Ease::Linear);
    play_effect(child(pan.get(), MilkBoiling::kPanPour), true);
    CookingScene* kitchen = CookingScene::instance.get();
    if (kitchen) play(kitchen->MilkPour);
    MilkBoiling* stage = MilkBoiling::instance.get();
    if (stage)
        if (Object* milk = stage->PanMilk.get())
            tweens.scale_local(*milk, {0.0f, 0.0f, 0.0f}, MilkBoiling::kPourSeconds)
                .ease(Ease::Linear);
    if (Object* level = child(&object(), MilkBoiling::kGlassLevel))
        co_await tweens.scale_local(*level, MilkBoiling::kGlassFull, MilkBoiling::kGlassFillSeconds)
            .delay(MilkBoiling::kGlassFillDelay)
            .ease(Ease::Linear);
    play_effect(child(pan.get(), MilkBoiling::kPanPour), false);
    if ((kitchen = CookingScene::instance.get())) stop(kitchen->MilkPour);
    if ((stage = MilkBoiling::instance.get())) stage->PankBack();
}

// --- The pan, for pouring ----------------------------------------------------------------------

void PanDraq::pressed() { held(true); }
void PanDraq::released() { held(false); }

// Milk and rim move together, 401 and 402 while held and 15 and 17 at rest, so the rim stays in
// front of the milk in both states. The pouring hint shows while the pan is not held.
void PanDraq::held(bool is_held) {
    Object& pan = object();
    if (pan.name != "pan") return;
    if (Object* milk = child(&pan, MilkBoiling::kPanMilkLayer))
        set_sorting_order(*milk, is_held ? kHeldMilkOrder : kMilkOrder);
    if (Object* rim = child(&pan, MilkBoiling::kPanRim))
        set_sorting_order(*rim, is_held ? kHeldRimOrder : kRimOrder);
    show_child(&pan, MilkBoiling::kPanPourHint, !is_held);
}

}  // namespace nestling
