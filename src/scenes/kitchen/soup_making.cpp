/*
 * Runs the soup as a chain in which the end of each step starts the next. A routine slides a thing
 * in and only then makes it draggable; a target takes it, acts out the pouring or shaking and
 * calls back, and the controller sends it off and brings the following thing. The counters
 * firecount, count, saltcount and spoontap hold the place in the chain. Stirring is the exception:
 * update watches the cooked soup's alpha instead of waiting for a call. Routines look their
 * objects up again after a wait, since one may be gone by then.
 */
#include "scenes/kitchen/soup_making.h"

#include <string>

#include "kit/effects/rocking.h"
#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "scenes/kitchen/cooking_drag.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/soup_drags.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr float kStoveSeconds = 0.6f;
constexpr float kComeSeconds = 0.4f;
constexpr float kTurnSeconds = 0.4f;
constexpr float kAwaySeconds = 0.6f;
constexpr float kPanBackSeconds = 0.6f;
constexpr float kDipSeconds = 0.5f;
constexpr float kSpoonSoupSeconds = 0.1f;
constexpr float kLiftDelay1 = 0.3f, kLiftDelay2 = 0.5f;
constexpr float kBowlOffSeconds = 0.4f;

CookingScene* kitchen() { return CookingScene::instance.get(); }

}  // namespace

void SoupMaking::start() {
    check = false;
    firecount = 0;
    // Both counters are raised before they are used, so each starts one below its first index in
    // Bowl: -1 leads to 0, the first vegetables, and 4 leads to kSalt, 5.
    count = -1;
    saltcount = 4;
    spoontap = 0;
    instance = ref<SoupMaking>();
    GameManager::Instance(engine()).SoupMakingIs = true;
    // Without this object layerfors_ stays empty, and update then has no alpha to read and does
    // not end the stirring.
    if (Object* soup = engine().try_find(SpoonDrag::kCookedSoup)) layerfors_ = soup->ref();
    start_routine(stove_comes());
}

void SoupMaking::on_disable() { GameManager::Instance(engine()).SoupMakingIs = false; }

void SoupMaking::on_destroy() {
    // Only the controller that instance points at clears it, so an older one that ends late leaves
    // a newer one in place.
    if (instance.get() == this) instance.reset();
}

void SoupMaking::effects() const {
    if (CookingScene* k = kitchen()) k->step_effects();
}

Routine SoupMaking::stove_comes() {
    if (Object* stove = Stove.get())
        co_await engine().tweens().move_local(*stove, kStoveHere, kStoveSeconds).ease(Ease::Linear);
    show(Arrow1, true);
    if (CookingScene* k = kitchen()) k->SoundsPlay();
    engine().step_finished("soup stove in");
}

// --- The stove's knob --------------------------------------------------------------------------

void SoupMaking::StoveBtn() {
    if (firecount >= 2) return;  // the fire is out for good
    CookingScene* k = kitchen();
    if (k) play(k->Stoveon);
    ++firecount;
    // The knob goes dead at either tap. After the first, spoon_goes wakes it once the stirring
    // spoon has left; after the second it stays off.
    switch_button(btnoff.get(), false);
    if (firecount == 1) {
        if (k) play(k->FireOn);
        show(Fire, true);
        show(Arrow1, false);
        show(btnon, true);
        start_routine(pan_comes());
        engine().step_finished("soup fire on");
        return;
    }
    if (k) stop(k->FireOn);
    show(Fire, false);
    show(Arrow1, false);
    show(btnon, false);
    if (ParticleSystem* steam = Steam.get()) steam->stop();
    if (Object* pan = Pan.get()) {
        // The pot came to the stove with a CookingDrag; BowlColl looks for a SoupDrag. The
        // collider dates from pan_comes, so it is switched on here and not added a second time.
        pan->add<SoupDrag>();
        switch_collider(pan, true);
    }
    start_routine(bowl_comes());
    engine().step_finished("soup fire off");
}

Routine SoupMaking::bowl_comes() {
    if (Object* bowl = SoupBowl.get())
        co_await engine()
            .tweens()
            .move_local(*bowl, kSoupBowlHere, kComeSeconds)
            .ease(Ease::Linear);
    // The hand shows the pour once there is a bowl to pour into.
    show_child(Pan.get(), kPanPourHint, true);
}

Routine SoupMaking::pan_comes() {
    Object* pan = Pan.get();
    if (!pan) co_return;
    co_await engine().tweens().move_local(*pan, kPanBeside, kStoveSeconds).ease(Ease::Linear);
    if (!(pan = Pan.get())) co_return;
    // A CookingDrag, unlike the SoupDrag that bring gives: StoveColl2::pan_on looks for this type
    // when it takes the pot.
    pan->add<CookingDrag>();
    show_child(pan, kPanFirstHint, true);
    pan->add<BoxCollider2D>();
    engine().step_finished("pot ready");
}

// --- What is brought to the stove, one after the other -----------------------------------------

Routine SoupMaking::bring(Ref<Object> item, Vec3 to, std::size_t hint) {
    if (Object* o = item.get())
        co_await engine().tweens().move_local(*o, to, kComeSeconds).ease(Ease::Linear);
    Object* o = item.get();
    if (!o) co_return;
    // Added after the slide, so the thing cannot be carried while the tween still moves it.
    o->add<SoupDrag>();
    show_child(o, hint, true);
    o->add<BoxCollider2D>();
    engine().step_finished(o->name + " ready");
}

// `turn` is the angle to end at, not an amount: the flour was tipped to 67 degrees and its 0 sets
// it upright. `then` is called even if the item has gone meanwhile, so the next step still comes.
Routine SoupMaking::send_off(Ref<Object> item, float turn, Vec3 to, float seconds,
                             void (SoupMaking::*then)()) {
    Tweens& tweens = engine().tweens();
    if (Object* o = item.get())
        co_await tweens.rotate_local(*o, turn, kTurnSeconds).ease(Ease::Linear);
    if (Object* o = item.get()) co_await tweens.move_local(*o, to, seconds).ease(Ease::Linear);
    (this->*then)();
}

void SoupMaking::IngredientsCome() {
    if (CookingScene* k = kitchen()) k->SoundsPlay();
    if (Object* oil = at_index(Ingredients, 0))
        start_routine(bring(oil->ref(), kIngredientHere, 2));
}

void SoupMaking::OilBack() {
    if (Object* oil = at_index(Ingredients, 0))
        start_routine(
            send_off(oil->ref(), kOilTurn, kIngredientGone, kAwaySeconds, &SoupMaking::oil_gone));
}

void SoupMaking::oil_gone() {
    FloorCome();
    effects();
}

void SoupMaking::FloorCome() {
    if (Object* flour = at_index(Ingredients, 1))
        start_routine(bring(flour->ref(), kIngredientHere, 3));
}

void SoupMaking::FlourBack() {
    effects();
    if (Object* flour = at_index(Ingredients, 1))
        start_routine(send_off(flour->ref(), 0.0f, kIngredientGone, kAwaySeconds,
                               &SoupMaking::OtherIngreComes));
}

// Called once after the flour and once after each bowl. Calls 1 to 5 bring Bowl[0] to Bowl[4]; the
// sixth finds count at 5 and goes on to the shakers.
void SoupMaking::OtherIngreComes() {
    ++count;
    if (count >= kVegetables) {
        SaltPeper();
        return;
    }
    if (Object* bowl = at_index(Bowl, count)) start_routine(bring(bowl->ref(), kBowlHere, 4));
}

void SoupMaking::BowlReturn() {
    effects();
    // count still names the bowl just tipped; it moves on when send_off ends in OtherIngreComes.
    if (Object* bowl = at_index(Bowl, count))
        start_routine(
            send_off(bowl->ref(), 0.0f, kBowlGone, kComeSeconds, &SoupMaking::OtherIngreComes));
}

// Called after the last bowl and after each shaker: saltcount becomes 5 and brings the salt, 6 the
// pepper, 7 the spoon. The effects play only at 7, so the two shakers share one set.
void SoupMaking::SaltPeper() {
    ++saltcount;
    if (saltcount <= kPepper) {
        if (Object* shaker = at_index(Bowl, saltcount))
            start_routine(bring(shaker->ref(), kBowlHere, 0));
        return;
    }
    effects();
    start_routine(spoon_comes());
}

// --- Stirring ----------------------------------------------------------------------------------

Routine SoupMaking::spoon_comes() {
    Object* spoon = Spoon.get();
    if (!spoon) co_return;
    co_await engine().tweens().move_local(*spoon, kSpoonHere, kComeSeconds).ease(Ease::Linear);
    if (!(spoon = Spoon.get())) co_return;
    spoon->add<SpoonDrag>();
    spoon->add<ButtonEffect>();
    show(ArrowZ, true);
    spoon->add<BoxCollider2D>();
    engine().step_finished("spoon ready");
}

// A drag step adds 0.005 of alpha, so from clear the soup needs about 200 steps. It stays opaque
// afterwards, and without check the ending would run again at every update.
void SoupMaking::update() {
    if (check) return;
    const Object* soup = layerfors_.get();
    const auto* sprite = soup ? soup->get<SpriteRenderer>() : nullptr;
    if (sprite && sprite->color.a >= 1.0f) stirring_done();
}

void SoupMaking::stirring_done() {
    show(ArrowZ, false);
    if (AudioSource* mixing = scene_sound(engine(), SpoonDrag::kMixingSound)) mixing->stop();
    for (const Ref<Object>& layer : PanLayers) tint(layer.get(), kClearWhite);
    tint(OilLayer.get(), kClearWhite);
    tint(flourLayer.get(), kClearWhite);
    show(SoupAnim, false);
    SpoonBack();
    check = true;
}

void SoupMaking::SpoonBack() {
    show(ArrowZ, false);
    effects();
    show(SoupAnim, false);
    engine().log().info("Anim is here");
    // The pot still has the tag "Bn", which StoveColl2 accepts. With this collider gone, the stove
    // top cannot catch the pot again when it is carried to the bowl.
    if (Object* top = StoveColl.get())
        if (auto* box = top->get<BoxCollider2D>()) box->destroy();
    if (Object* spoon = Spoon.get()) {
        // Taken from the finger, which may still hold it: no release comes.
        if (auto* drag = spoon->get<SpoonDrag>()) drag->destroy();
        if (auto* box = spoon->get<BoxCollider2D>()) box->destroy();
    }
    start_routine(spoon_goes());
    engine().step_finished("stirred");
}

Routine SoupMaking::spoon_goes() {
    if (Object* spoon = Spoon.get())
        co_await engine().tweens().move_local(*spoon, kSpoonGone, kComeSeconds).ease(Ease::Linear);
    // Reached even when the spoon is gone, because the stage goes on only through the second tap
    // of StoveBtn.
    show(Arrow1, true);
    switch_button(btnoff.get(), true);
}

// --- Serving -----------------------------------------------------------------------------------

void SoupMaking::PanBack() {
    effects();
    start_routine(pan_goes_back());
}

Routine SoupMaking::pan_goes_back() {
    Tweens& tweens = engine().tweens();
    if (Object* pan = Pan.get())
        co_await tweens.rotate_local(*pan, 0.0f, kTurnSeconds).ease(Ease::Linear);
    if (Object* pan = Pan.get())
        co_await tweens.move_local(*pan, kPanBack, kPanBackSeconds).ease(Ease::Linear);
    if (Object* bowl = SoupBowl.get())
        co_await tweens.move_local(*bowl, kSoupBowlAside, kComeSeconds).ease(Ease::Linear);
    // Not awaited: the slide takes 0.4 s and the dip that TapSpoon starts takes 0.5 s, so the
    // spoon comes in and goes down together.
    if (Object* spoon = BowlSpoon.get())
        tweens.move_local(*spoon, kEatingSpoonHere, kComeSeconds).ease(Ease::Linear);
    TapSpoon();  // its first dip runs alongside
}

// Counts first, so spoontap is the number of the spoonful under way. A call after the second only
// counts.
void SoupMaking::TapSpoon() {
    ++spoontap;
    engine().log().info("value of spoons" + std::to_string(spoontap));
    if (spoontap == 1 || spoontap == 2) start_routine(spoonful(spoontap));
}

Routine SoupMaking::spoonful(int n) {
    Tweens& tweens = engine().tweens();
    Object* spoon = BowlSpoon.get();
    if (!spoon) co_return;
    co_await tweens.move_local_y(*spoon, n == 1 ? kSpoonDip1 : kSpoonDip2, kDipSeconds)
        .ease(Ease::Linear);
    if (!(spoon = BowlSpoon.get())) co_return;
    co_await tweens.rotate_local(*spoon, kSpoonTilt, kTurnSeconds).ease(Ease::Linear);
    // The first spoonful leaves the bowl's soup at scale 0.25, the second at nothing. This takes
    // 0.4 s alongside the lift, which waits 0.3 s the first time and 0.5 s the second, so the bowl
    // is empty before the last spoonful rises.
    if (Object* in_bowl = child(SoupBowl.get(), 1))
        tweens.scale_local(*in_bowl, n == 1 ? kBowlSoupAfter1 : Vec3{}, kTurnSeconds)
            .ease(Ease::Linear);
    tint(SpoonLayer.get(), kOpaqueWhite);
    if (!(spoon = BowlSpoon.get())) co_return;
    if (n == 2)
        if (Object* on_spoon = child(spoon, 0))
            tweens.scale_local(*on_spoon, kSpoonSoup, kSpoonSoupSeconds).ease(Ease::Linear);
    co_await tweens.move_local_y(*spoon, kSpoonUp, kDipSeconds)
        .delay(n == 1 ? kLiftDelay1 : kLiftDelay2)
        .ease(Ease::Linear);
    if (!(spoon = BowlSpoon.get())) co_return;
    spoon->add<SoupDrag>();
    show_child(spoon, 2, true);
    if (n == 2) switch_collider(spoon, true);
    engine().step_finished("spoonful " + std::to_string(n));
}

// With spoontap at 1 the second spoonful is served; at 2 the dish ends. NextTrue does not wait for
// the bowl and the spoon, which still need 0.4 s to slide off.
void SoupMaking::SpoonAgain() {
    effects();
    if (spoontap == kSpoonfuls) {
        engine().log().info("Donme");
        Tweens& tweens = engine().tweens();
        if (Object* bowl = SoupBowl.get())
            tweens.move_local(*bowl, kSoupBowlGone, kBowlOffSeconds).ease(Ease::Linear);
        if (Object* spoon = BowlSpoon.get())
            tweens.move_local(*spoon, kEatingSpoonGone, kBowlOffSeconds).ease(Ease::Linear);
        effects();
        if (CookingScene* k = kitchen()) k->NextTrue();
    } else if (spoontap == 1) {
        TapSpoon();
    }
}

}  // namespace nestling
