/*
 * Acts out what happens to each thing carried to the stove top or the serving bowl. hit takes the
 * item from the finger, sets its drawing order and, for all but the pot on the stove, starts a
 * routine that holds it in place, runs its particles or stream and its sound, and brings the
 * contents into the pot or bowl. The routine ends with a call to SoupMaking, which brings on the
 * next step, so one that stops early holds up the stage. Objects and the controller are fetched
 * again after waits, as they may be gone.
 */
#include "scenes/kitchen/soup_targets.h"

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/tween/tweens.h"
#include "scenes/kitchen/cooking_drag.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/soup_drags.h"
#include "scenes/kitchen/soup_making.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr float kOverPotSeconds = 0.6f;
constexpr float kTipSeconds = 0.4f;
constexpr float kPourDelay = 1.0f;
constexpr float kOilSeconds = 1.2f;
constexpr float kFlourEmptySeconds = 1.9f;
constexpr float kFlourLayerSeconds = 1.5f;
constexpr Vec3 kFlourLeft{1.0f, 0.45f, 1.0f};
constexpr float kHopHeight = 0.5f;
constexpr float kHopSeconds = 0.5f;
constexpr float kSlideSeconds = 2.0f;
constexpr float kShakeSeconds = 0.4f;
constexpr int kShakes = 3;
constexpr float kShakerAwaySeconds = 0.8f;
constexpr Vec3 kFull{1.0f, 1.0f, 1.0f};
constexpr float kPanEmptySeconds = 1.9f;
constexpr float kBowlFillSeconds = 1.5f;

CookingScene* kitchen() { return CookingScene::instance.get(); }

ParticleSystem* effect_of(Object* o) { return o ? o->get<ParticleSystem>() : nullptr; }

// Does nothing for a null object or one without particles, so the result of child() can be passed
// straight in.
void play_effect(Object* o) {
    if (ParticleSystem* p = effect_of(o)) p->play();
}

void stop_effect(Object* o) {
    if (ParticleSystem* p = effect_of(o)) p->stop();
}

// Taken from the finger at the stove: no second overlap, no release; drawn over the pot, its
// hint (child `hint`) hidden.
void take(Object& item, std::size_t hint) {
    take_item(item, item.get<SoupDrag>());
    show_child(&item, hint, false);
    set_sorting_order(item, StoveColl2::kTakenOrder);
}

}  // namespace

// --- The stove top -----------------------------------------------------------------------------

StoveColl2::StoveColl2() : DropTarget(Who().own_name("StoveColl")) {}

void StoveColl2::hit(Collider& item) {
    Object& o = item.object();
    // The pot is left out because pan_on reports a step of its own.
    const bool taken = o.tag == "milk" || o.tag == "flour" || o.tag == "bowls" || o.tag == "salts";
    if (taken) engine().step_finished(o.name + " on stove");
    if (o.tag == "Bn") {
        pan_on(o);
    } else if (o.tag == "milk") {
        take(o, 2);
        start_routine(pour_oil(o.ref()));
    } else if (o.tag == "flour") {
        // The same steps as take, with the flour inside raised too: it was drawn at 401 while held
        // and now goes to 21, one above the pack's 20.
        take_item(o, o.get<SoupDrag>());
        set_sorting_order(o, kTakenOrder);
        if (Object* inside = child(&o, 0)) set_sorting_order(*inside, kTakenOrder + 1);
        show_child(&o, 3, false);
        start_routine(pour_flour(o.ref()));
    } else if (o.tag == "bowls") {
        take(o, 4);
        // The bowl is at 20, the vegetables at 21 and the rim at 22, which keeps the vegetables
        // between the two.
        if (Object* vegetables = child(&o, 0)) set_sorting_order(*vegetables, kTakenOrder + 1);
        if (Object* rim = child(&o, 1)) set_sorting_order(*rim, kTakenOrder + 2);
        tint(child(&o, 2), kClearWhite);
        start_routine(tip_bowl(o.ref()));
    } else if (o.tag == "salts") {
        take(o, 0);
        start_routine(shake(o.ref()));
    }
}

// Puts the pot in its place at once, without a tween, wherever it was caught. IngredientsCome then
// starts the chain of things to add, so without a controller the pot stands there and nothing
// follows.
void StoveColl2::pan_on(Object& pan) {
    take_item(pan, pan.get<CookingDrag>());
    set_sorting_order(pan, 14);
    pan.transform.set_local_rotation(0.0f);
    pan.transform.set_local_position(SoupMaking::kPanOnStove);
    show_child(&pan, SoupMaking::kPanFirstHint, false);
    engine().step_finished("pot on stove");
    if (SoupMaking* soup = SoupMaking::instance.get()) {
        soup->effects();
        soup->IngredientsCome();
    }
}

Routine StoveColl2::pour_oil(Ref<Object> bottle) {
    Tweens& tweens = engine().tweens();
    if (Object* b = bottle.get())
        co_await tweens.move_local(*b, kOilPours, kOverPotSeconds).ease(Ease::Linear);
    // For the bottle 0 is the pouring angle, while for the flour it is the way back: OilBack turns
    // the bottle to -57 afterwards.
    if (Object* b = bottle.get())
        co_await tweens.rotate_local(*b, 0.0f, kTipSeconds).ease(Ease::Linear);
    Object* b = bottle.get();
    play_effect(child(b, 0));
    if (CookingScene* k = kitchen()) play(k->MilkPour);
    SoupMaking* soup = SoupMaking::instance.get();
    // This wait times the pour: 1.0 s of delay while the stream falls, then 1.2 s in which the oil
    // spreads, 2.2 s of particles and sound in all. Without an oil layer there is no wait and both
    // stop at once.
    if (Object* oil = soup ? soup->OilLayer.get() : nullptr)
        co_await tweens.scale_local(*oil, kFull, kOilSeconds).delay(kPourDelay).ease(Ease::Linear);
    if (CookingScene* k = kitchen()) stop(k->MilkPour);
    if ((b = bottle.get())) stop_effect(child(b, 0));
    if ((soup = SoupMaking::instance.get())) soup->OilBack();
}

Routine StoveColl2::pour_flour(Ref<Object> pack) {
    Tweens& tweens = engine().tweens();
    if (Object* p = pack.get())
        co_await tweens.move_local(*p, kFlourPours, kOverPotSeconds).ease(Ease::Linear);
    if (Object* p = pack.get())
        co_await tweens.rotate_local(*p, kFlourTip, kTipSeconds).ease(Ease::Linear);
    SoupMaking* soup = SoupMaking::instance.get();
    if (soup)
        if (ParticleSystem* falling = soup->Flourp.get()) falling->play();
    if (CookingScene* k = kitchen()) play(k->FlourPour);
    // Not awaited: the flour in the pack sinks to 0.45 of its height in 1.9 s, while the layer in
    // the pot takes 1.0 + 1.5 = 2.5 s. The pack has finished before the routine goes on.
    if (Object* inside = child(pack.get(), 0))
        tweens.scale_local(*inside, kFlourLeft, kFlourEmptySeconds).ease(Ease::Linear);
    if (Object* flour = soup ? soup->flourLayer.get() : nullptr)
        co_await tweens.scale_local(*flour, kFull, kFlourLayerSeconds)
            .delay(kPourDelay)
            .ease(Ease::Linear);
    // Fetched again after the wait; the call of FlourBack below relies on this fresh pointer too.
    if ((soup = SoupMaking::instance.get()))
        if (ParticleSystem* falling = soup->Flourp.get()) falling->stop();
    if (CookingScene* k = kitchen()) stop(k->FlourPour);
    if (soup) soup->FlourBack();
}

Routine StoveColl2::tip_bowl(Ref<Object> bowl) {
    Tweens& tweens = engine().tweens();
    if (Object* b = bowl.get())
        co_await tweens.move_local(*b, kBowlTips, kOverPotSeconds).ease(Ease::Linear);
    if (Object* b = bowl.get())
        co_await tweens.rotate_local(*b, kBowlTip, kTipSeconds).ease(Ease::Linear);
    Object* b = bowl.get();
    // Without the bowl the routine ends here, BowlReturn is not called and no further bowl comes.
    if (!b) co_return;
    play_effect(child(b, 3));
    if (CookingScene* k = kitchen()) play(k->FlourPour);
    Object* vegetables = child(b, 0);
    if (vegetables) {
        tint(vegetables, kClearWhite);
        // Hop and slide are local to the bowl, so their path is turned by its 62 degrees of tilt.
        // The hop is awaited first because both tweens move the same object.
        co_await tweens.jump_local(*vegetables, kVegetablesHop, kHopHeight, 1, kHopSeconds)
            .ease(Ease::Linear);
    }
    if ((vegetables = child(bowl.get(), 0)))
        co_await tweens.move_local(*vegetables, kVegetablesSlide, kSlideSeconds).ease(Ease::Linear);
    stop_effect(child(bowl.get(), 3));
    if (CookingScene* k = kitchen()) stop(k->FlourPour);
    SoupMaking* soup = SoupMaking::instance.get();
    // count still names this bowl, so the third one, count 2, shows PanLayers[2]. This has to come
    // before BowlReturn, whose send_off ends by raising count.
    if (soup) tint(at_index(soup->PanLayers, soup->count), kOpaqueWhite);
    set_alpha(child(bowl.get(), 0), 0.0f);
    if ((soup = SoupMaking::instance.get())) soup->BowlReturn();
}

Routine StoveColl2::shake(Ref<Object> shaker) {
    Tweens& tweens = engine().tweens();
    if (Object* s = shaker.get())
        co_await tweens.move_local(*s, kShakerShakes, kOverPotSeconds).ease(Ease::Linear);
    if (Object* s = shaker.get())
        co_await tweens.rotate_local(*s, kShakerTip, kTipSeconds).ease(Ease::Linear);
    play_effect(child(shaker.get(), 1));
    if (CookingScene* k = kitchen()) play(k->SaltSound);
    // Three yoyo loops of 0.4 s between x -171 and x -221 at the same height. Awaiting them is
    // what keeps the particles and the sound going.
    if (Object* s = shaker.get())
        co_await tweens.move_local(*s, kShakeTo, kShakeSeconds)
            .ease(Ease::OutElastic)
            .loops(kShakes, Loop::Yoyo);
    stop_effect(child(shaker.get(), 1));
    if (CookingScene* k = kitchen()) stop(k->SaltSound);
    if (Object* s = shaker.get())
        co_await tweens.rotate_local(*s, 0.0f, kTipSeconds).ease(Ease::Linear);
    // Not awaited, unlike the send_off of the other things: SaltPeper follows at once, and the
    // next shaker slides in within 0.4 s while this one takes 0.8 s to leave.
    if (Object* s = shaker.get())
        tweens.move_local(*s, kShakerGone, kShakerAwaySeconds).ease(Ease::Linear);
    if (SoupMaking* soup = SoupMaking::instance.get()) soup->SaltPeper();
}

// --- The serving bowl --------------------------------------------------------------------------

BowlColl::BowlColl() : DropTarget(Who().own_name("bowl").other_tag("Bn")) {}

void BowlColl::hit(Collider& pan) {
    Object& p = pan.object();
    take_item(p, p.get<SoupDrag>());
    // The bowl gives up its own collider, so it takes the pot once and the pouring cannot start a
    // second time.
    if (auto* own = object().get<BoxCollider2D>()) own->destroy();
    // 14, 15 and 19 draw the soup between the pot and the pot's front.
    set_sorting_order(p, 14);
    if (Object* front = child(&p, 0)) set_sorting_order(*front, 19);
    if (Object* soup = child(&p, 10)) set_sorting_order(*soup, 15);
    show_child(&p, SoupMaking::kPanPourHint, false);
    engine().step_finished("pot over bowl");
    start_routine(pour(p.ref()));
}

Routine BowlColl::pour(Ref<Object> pan) {
    Tweens& tweens = engine().tweens();
    if (Object* p = pan.get()) {
        // At 0.01 s this is practically a jump. It is not awaited, so the pot is already over the
        // bowl while it tips.
        tweens.move_local(*p, kPanPours, 0.01f).ease(Ease::Linear);
        co_await tweens.rotate_local(*p, kPanTip, kTipSeconds).ease(Ease::Linear);
    }
    SoupMaking* soup = SoupMaking::instance.get();
    if (soup) show(soup->SoupPouring, true);
    if (CookingScene* k = kitchen()) play(k->MilkPour);
    // The pot is empty after 1.9 s; the bowl starts to fill after 1.0 s and is full after 2.5 s.
    // Only the bowl, the longer of the two, is awaited, so the stream stops when it is full.
    if (Object* in_pan = PanSoup.get())
        tweens.scale_local(*in_pan, {}, kPanEmptySeconds).ease(Ease::Linear);
    if (Object* in_bowl = child(&object(), 1))
        co_await tweens.scale_local(*in_bowl, kBowlFull, kBowlFillSeconds)
            .delay(kPourDelay)
            .ease(Ease::Linear);
    if ((soup = SoupMaking::instance.get())) show(soup->SoupPouring, false);
    if (CookingScene* k = kitchen()) stop(k->MilkPour);
    engine().step_finished("soup in bowl");
    // PanBack turns the pot upright again and leads on to the spoonfuls; without a controller the
    // pot stays tipped.
    if (soup) soup->PanBack();
}

}  // namespace nestling
