/*
 * Turns a touch or a call into a timed chain of tweens, sounds and controller calls. Both ways
 * into the pour share one routine, which tilts the bottle, starts the powder and sets a timer; a
 * second routine then rights the bottle, slides it off and reports to the controller. The basket
 * target runs no routine: it reparents the cloth, starts its fall and has it counted in one call.
 */
#include "scenes/housework/washing_targets.h"

#include "kit/appearance.h"
#include "kit/draggable.h"
#include "kit/effects/rocking.h"
#include "kit/refs.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "scenes/housework/washing_scene.h"

namespace nestling {
namespace {

constexpr const char* kBoxPointer = "Arrow";

Object* powder_layer() {
    CloseWashing* washing = CloseWashing::instance.get();
    return washing ? washing->LayerDetergent.get() : nullptr;
}

}  // namespace

// --- The detergent ------------------------------------------------------------------------------

void PowderCol::start() { instance = ref<PowderCol>(); }

void PowderCol::surfADD() { start_routine(pour(kLayerDelay, kLayerSeconds)); }

void PowderCol::hit(Collider& other) {
    engine().log().info("Gel collide");
    Object& box = other.object();
    disarm(box);
    if (auto* rocking = box.get<ButtonEffect>()) rocking->destroy();
    engine().tweens().kill(box);
    if (Object* pointer = engine().find(kBoxPointer)) set_alpha(pointer, 0.0f);
    start_routine(pour(0.0f, kBoxLayerSeconds));
}

// The tilt takes 0.5 s, the pouring 2.3 s, then bottle_leaves 0.5 s to right the bottle and 0.6 s
// to slide it away, so DrawerCloseTime comes about 3.9 s after the start. Without a bottle the
// routine ends here and that call does not come.
Routine PowderCol::pour(float layer_delay, float layer_seconds) {
    Object* bottle = Powder.get();
    if (!bottle) co_return;
    bottle->transform.set_local_position(kPouringAt);
    co_await engine().tweens().rotate_local(*bottle, kTilt, kTiltSeconds);
    if (ParticleSystem* p = Soap.get()) p->play();
    play(pouringsound);
    // Not awaited: the growth runs beside the pouring timer. After the tilt it needs 1.0 + 0.9 =
    // 1.9 s for a tap or 0.6 s for the box, both within the 2.3 s.
    if (Object* layer = powder_layer())
        engine()
            .tweens()
            .scale_local(*layer, {kFullLayer, kFullLayer, kFullLayer}, layer_seconds)
            .delay(layer_delay)
            .ease(Ease::Linear);
    switch_animation(bottle, true);
    engine().step_finished("pouring");
    invoke_after(kPouring, [this] { OutCleaner(); });
}

void PowderCol::OutCleaner() {
    if (ParticleSystem* p = Soap.get()) p->stop();
    stop(pouringsound);
    start_routine(bottle_leaves());
}

Routine PowderCol::bottle_leaves() {
    Object* bottle = Powder.get();
    if (!bottle) co_return;
    switch_animation(bottle, false);
    co_await engine().tweens().rotate_local(*bottle, 0.0f, kTiltSeconds);
    co_await engine().tweens().move_local(*bottle, kGone, kLeaving).ease(Ease::Linear);
    if (CloseWashing* washing = CloseWashing::instance.get()) washing->DrawerCloseTime();
}

// --- The washed clothes' basket -----------------------------------------------------------------

void suitcol::hit(Collider& other) {
    engine().log().info("suit collide");
    Object& cloth = other.object();
    disarm(cloth);
    set_sorting_order(cloth, kInBasketOrder);
    CloseWashing* washing = CloseWashing::instance.get();
    if (washing) show(washing->BucketArrow2, false);
    if (Object* basket = Basket2.get()) {
        // Parented first, because the position and scale below are in the basket's units.
        cloth.set_parent(basket);
        cloth.transform.set_local_position(kDropFrom);
        cloth.transform.set_local_scale(kInBasketScale);
    }
    if (washing) {
        washing->AppreciationPlay();
        washing->TaskPlay();
        washing->ParticlesPlay();
    }
    engine().tweens().move_local(cloth, kInBasket, kDropSeconds).ease(Ease::Linear);
    // Counts the cloth as its 0.8 s fall starts, so the controller must not take it to be at rest
    // yet.
    if (washing) washing->ClothInBasket2();
}

}  // namespace nestling
