/*
 * Runs the milk feeding as a chain in which each step enables the next: a tap, a drop on the
 * bottle, a finished tween or an animation event moves it on. FeederColl sorts what overlaps the
 * bottle and hands over to the BabyFeeding controller through BabyFeeding::instance; the
 * controller's steps then switch on the next draggable or animation. The two pours share one
 * routine and differ in the settings passed to it, whose `then` calls the following step.
 * Callbacks that run after a tween look their objects up again through a Ref, and the chain stops
 * quietly if one has gone.
 */
#include "scenes/baby/milk_bottle.h"

#include "kit/appearance.h"
#include "kit/refs.h"
#include "kit/required.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "scenes/baby/baby_feeding.h"
#include "scenes/baby/feeding_drag.h"
#include "scenes/baby/feeding_pour.h"

namespace nestling {
namespace {

// Where things go (local positions, canvas units) and how long they take.
constexpr Vec3 kCapOff{66.0f, -86.0f, 0.0f};
constexpr Vec3 kCapOn{-1.0f, 114.0f, 0.0f};
constexpr Vec3 kPowderPourPlace{-47.0f, 81.0f, 0.0f};
constexpr Vec3 kPowderParking{1035.0f, -123.0f, 0.0f};
constexpr Vec3 kPowderFull{0.5729066f, 0.5729066f, 1.5f};
constexpr Vec3 kWaterPourPlace{-40.0f, 42.0f, 0.0f};
constexpr Vec3 kWaterParking{1035.0f, -126.0f, 0.0f};
constexpr Vec3 kBottleBeforeBaby{-9.0f, -151.0f, 0.0f};
constexpr Vec3 kBottleAtMouth{-3.0f, -103.0f, 0.0f};
constexpr Vec3 kBottleGone{-916.0f, -151.0f, 0.0f};
constexpr float kGridExit = 0.6f;
constexpr float kCapMove = 0.4f;
constexpr float kBottleMove = 0.4f;
constexpr float kWaterBackDelay = 0.2f;
constexpr float kDrinkDelay = 0.5f;
constexpr float kDrink = 2.0f;
// The pours' interface layer orders: at the start, and from the tilt on.
constexpr int kPowderOrder = 2, kWaterOrder = 1, kPouringOrder = 0;

// The bottle's children: its hint, its cap's holder, and itself drinking.
constexpr std::size_t kBottleHint = 4, kCapHolder = 5, kDrinking = 7;

constexpr std::array<const char*, BabyFeeding::kSmears> kMilkSmears = {"bag/0L", "bag/1L",
                                                                       "bag/2L"};

// Hides by scale, so the object itself stays active; null is let through, so a child lookup can be
// passed straight in.
void shrink(Object* o) {
    if (o) o->transform.set_local_scale({0, 0, 0});
}

// The order of the interface layer `o` is drawn in now.
int layer_order(const Object& o) {
    // The walk starts at the object itself, so its own Canvas wins over a parent's; the nearest
    // one found decides.
    for (const Object* p = &o; p; p = p->parent())
        if (const auto* c = p->get<Canvas>()) return c->sorting_order;
    // With no Canvas anywhere up the tree the order counts as 0.
    return 0;
}

}  // namespace

// --- The bottle's target ------------------------------------------------------------------------

void FeederColl::awake() {
    bind_event("Aftershak", [this] { Aftershak(); });
}

// The event arrives on the bottle, but the step belongs to the controller; without one the event
// is dropped.
void FeederColl::Aftershak() {
    if (BabyFeeding* f = BabyFeeding::instance.get()) f->AfterShaking();
}

// hit relies on this filter: its last branch takes whatever is neither "Toy" nor "Flour" to be the
// water bottle, so a new tag accepted here needs its own branch there.
bool FeederColl::answers(const Object& other) const {
    return object().name == "Feeder" &&
           (other.tag == "Flour" || other.tag == "water" || other.tag == "Toy");
}

void FeederColl::hit(Collider& other) {
    BabyFeeding* f = BabyFeeding::instance.get();
    if (!f) return;
    Object& o = other.object();
    if (o.tag == "Toy") {
        f->drink();
    } else if (o.tag == "Flour") {
        // The powder layer grows to a scale. `then` keeps its default timing, so the water step
        // starts only once the powder is parked, about 3.9 s after the drop: 0.4 move, 0.4 tilt,
        // 2.5 for the layer, 0.2 tilt back, 0.4 to the parking place.
        pour(o, {.place = kPowderPourPlace,
                 .parking = kPowderParking,
                 .sound = f->FlourPour,
                 .layer = f->MilkPowderLayer,
                 .layer_scale = kPowderFull,
                 .order_at_start = kPowderOrder,
                 .order_from_tilt = kPouringOrder,
                 .then = feeding_step(&BabyFeeding::AddWaterInFeeder)});
    } else {
        // No layer_scale is given, so the water layer's image fills to 1 instead of growing. With
        // then_once_parked off, the cap already goes back on while the water bottle is still
        // leaving.
        pour(o, {.place = kWaterPourPlace,
                 .parking = kWaterParking,
                 .sound = f->WaterPour,
                 .layer = f->WaterFeederLayer,
                 .back_delay = kWaterBackDelay,
                 .order_at_start = kWaterOrder,
                 .order_from_tilt = kPouringOrder,
                 .then =
                     [] {
                         // The controller is looked up afresh because this runs about 3.7 s after
                         // the drop: 0.4 move, 0.4 tilt, 2.5 for the layer, 0.2 wait and 0.2 tilt
                         // back.
                         if (BabyFeeding* b = BabyFeeding::instance.get()) {
                             b->TaskPlay();
                             b->CapOnFeeder();
                         }
                     },
                 .then_once_parked = false});
    }
}

// --- The milk's steps ---------------------------------------------------------------------------

void BabyFeeding::MilkMaker() {
    food_chosen(7, kGridExit);
    TaskPlay();
    show(MilkMaking, true);
}

void BabyFeeding::FeederCapOut() {
    SoundsPlay();
    show(ArrowCap, false);
    Object* cap = FeederCap.get();
    if (!cap) return;
    // The button goes off before the cap moves, so a second tap cannot start the step again.
    if (auto* b = required<Button>(*cap, "button")) b->interactable = false;
    // The callback needs the powder alone, so it holds a Ref to that and not to the controller.
    Ref<Object> powder = MilkPowder;
    engine().tweens().move_local(*cap, kCapOff, kCapMove).ease(Ease::Linear).on_complete([powder] {
        Object* p = powder.get();
        if (!p) return;
        switch_collider(p, true);
        // The powder already carries a FeedingDrag that is merely switched on here; the water
        // bottle is given a new one in AddWaterInFeeder.
        if (auto* d = required<FeedingDrag>(*p, "FeedingDrag")) d->set_enabled(true);
        switch_animation(p, true);
    });
    // Reported as the cap starts to move; the powder can be dragged only when the 0.4 s move is
    // over.
    engine().step_finished("cap");
}

void BabyFeeding::AddWaterInFeeder() {
    if (Object* w = WaterFeeder.get()) {
        w->add<FeedingDrag>();
        switch_animation(w, true);
    }
    engine().step_finished("powder");
}

void BabyFeeding::CapOnFeeder() {
    SoundsPlay();
    engine().step_finished("bottle_water");
    Object* cap = FeederCap.get();
    if (!cap) return;
    Ref<BabyFeeding> self = ref<BabyFeeding>();
    engine().tweens().move_local(*cap, kCapOn, kCapMove).ease(Ease::Linear).on_complete([self] {
        BabyFeeding* f = self.get();
        if (!f) return;
        // The shaking starts once the cap is back in place. Nothing here times it: the animation's
        // own end event leads on to AfterShaking.
        switch_animation(f->Feeder.get(), true);
        play(f->FeederShaking);
    });
}

void BabyFeeding::AfterShaking() {
    // The sound is stopped before the bottle is looked up, so it ends even when there is no bottle
    // to move.
    stop(FeederShaking);
    TaskPlay();
    AppreciationPlay();
    engine().step_finished("shake");
    Object* bottle = Feeder.get();
    if (!bottle) return;
    Ref<BabyFeeding> self = ref<BabyFeeding>();
    engine()
        .tweens()
        .move_local(*bottle, kBottleBeforeBaby, kBottleMove)
        .ease(Ease::Linear)
        .on_complete([self] {
            BabyFeeding* f = self.get();
            Object* b = f ? f->Feeder.get() : nullptr;
            if (!b) return;
            // The animation goes off before the rotation is cleared, so the bottle stands upright
            // whatever angle the shaking left it at.
            switch_animation(b, false);
            b->transform.set_local_rotation(0.0f);
            // Read before the Canvas is added below: afterwards the search would stop at the
            // bottle's own new Canvas and miss the order it was drawn in.
            const int order = layer_order(*b);
            b->add<FeedingDrag>();
            b->add<Canvas>().sorting_order = order;  // drawn where it was, lifted when held
            show_child(b, kBottleHint, true);
            show(f->FeederDrink, true);
            f->set_smears(kMilkSmears);
        });
}

void BabyFeeding::drink() {
    Object* bottle = Feeder.get();
    if (!bottle) return;
    // Collider and draggables go first, so the bottle can neither touch the mouth a second time
    // nor be pulled away while the baby drinks.
    switch_collider(bottle, false);
    for (FeedingDrag* d : bottle->get_all<FeedingDrag>()) d->destroy();
    show_child(bottle, kBottleHint, false);
    switch_animation(bottle, false);
    bottle->transform.set_local_position(kBottleAtMouth);
    set_tint(*bottle, {1.0f, 1.0f, 1.0f, 0.0f});
    // Together with the transparent tint this leaves just the drinking picture to be seen. Child
    // 4, the hint, is missing from the list because it was hidden above.
    for (std::size_t part : {0u, 1u, 2u, 3u, 5u}) shrink(child(bottle, part));
    show_child(bottle, kDrinking, true);
    shrink(child(child(bottle, kCapHolder), 0));
    // The animator is enabled before its state is played, as the animation was switched off a few
    // lines earlier.
    if (auto* a = required<Animator>(*bottle, "animator")) {
        a->set_enabled(true);
        a->play("FeederDrinking");
    }
    play(DrinkSound);
    restart_baby("UnicornDrinking");
    DirtOn();
    Object* milk = MilkFinalLAyer.get();
    auto* level = milk ? required<Image>(*milk, "filled image") : nullptr;
    if (!level) return;
    Ref<BabyFeeding> self = ref<BabyFeeding>();
    // The end of the drinking hangs on this tween: 0.5 s of waiting and 2 s of emptying, so the
    // callback runs 2.5 s after the bottle reaches the mouth.
    engine()
        .tweens()
        .fill(*level, 0.0f, kDrink)
        .delay(kDrinkDelay)
        .ease(Ease::Linear)
        .on_complete([self] {
            BabyFeeding* f = self.get();
            Object* b = f ? f->Feeder.get() : nullptr;
            if (!b) return;
            // The bottle's exit is not waited for: the sound, the baby, the tissue box and the
            // "milk" report all go ahead while it slides out.
            f->engine().tweens().move_local(*b, kBottleGone, kBottleMove).ease(Ease::Linear);
            stop(f->DrinkSound);
            f->restart_baby("UnicornHappy");
            f->four_effects();
            switch_animation(b, false);
            f->TissueboxCome();
            f->engine().step_finished("milk");
        });
}

}  // namespace nestling
