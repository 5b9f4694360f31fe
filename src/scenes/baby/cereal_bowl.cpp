/*
 * Carries the cereal meal from the empty bowl to the last spoonful. The bowl's target pours
 * whatever is dragged onto it, and each pour names the BabyFeeding step that follows: flour leads
 * to AddWater(), water to spooncome(). After the stirring, SpoonOut() clears the spoon away and
 * EatingCerelac() moves the bowl before the baby and brings in the feeding spoon. From then on
 * each tap runs one trip of chained tweens, and `eatingcount` decides whether the spoon is filled
 * again or the meal ends.
 */
#include "scenes/baby/cereal_bowl.h"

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
constexpr Vec3 kFlourPourPlace{-15.0f, 40.0f, 0.0f};
constexpr Vec3 kFlourParking{1035.0f, -123.0f, 0.0f};
constexpr Vec3 kWaterPourPlace{-13.0f, 4.0f, 0.0f};
constexpr Vec3 kWaterParking{1035.0f, -126.0f, 0.0f};
constexpr Vec3 kFull{1.0f, 1.0f, 1.0f};
constexpr Vec3 kSpoonOverBowl{-150.0f, -93.0f, 0.0f};
constexpr Vec3 kSpoonAside{-203.0f, -77.0f, 0.0f};
constexpr Vec3 kBowlBeforeBaby{-6.0f, -137.0f, 0.0f};
constexpr Vec3 kBowlGone{-1179.0f, -137.0f, 0.0f};
constexpr Vec3 kSpoonAtMouth{60.0f, 472.0f, 0.0f};
constexpr Vec3 kSpoonAtBowl{31.04161f, 74.49991f, 0.0f};
constexpr float kGridExit = 0.6f;
constexpr float kSpoonArrives = 0.6f;
constexpr float kSpoonLeaves = 0.3f;
constexpr float kBowlMoves = 0.3f;
constexpr float kBowlLeaves = 0.4f;
// With the 1.0 s swallow between the two ways, one spoonful takes 0.4 + 1.0 + 0.4 = 1.8 s.
constexpr float kSpoonTrip = 0.4f;  // each way
constexpr float kSwallow = 1.0f;
constexpr float kSpoonful = 0.25f;  // of the cereal's scale, per spoonful

// The bowl's cereal, and the feeding spoon's hint and spoonful.
constexpr std::size_t kCereal = 4, kSpoonHint = 0, kSpoonfulChild = 1;

// The size comes from kSmears: too many names fail to compile, but too few would leave null
// pointers at the end.
constexpr std::array<const char*, BabyFeeding::kSmears> kCerealSmears = {"bag/00L", "bag/11L",
                                                                         "bag/22L"};

// Null passes through as null, so callers need a single test.
Button* button_of(Object* o) { return o ? required<Button>(*o, "button") : nullptr; }

void spoonful(Object* spoon, float scale) {
    if (Object* s = child(spoon, kSpoonfulChild))
        s->transform.set_local_scale({scale, scale, scale});
}

}  // namespace

// --- The bowl's target --------------------------------------------------------------------------

void CerelaceCol::awake() {
    bind_event("SpoonOut", [this] { SpoonOut(); });
}

void CerelaceCol::SpoonOut() {
    if (BabyFeeding* f = BabyFeeding::instance.get()) f->SpoonOut();
}

// Since nothing but these two tags is let in, hit() can treat whatever is not flour as water.
bool CerelaceCol::answers(const Object& other) const {
    return object().name == "bowl" && (other.tag == "Flour" || other.tag == "water");
}

void CerelaceCol::hit(Collider& other) {
    BabyFeeding* f = BabyFeeding::instance.get();
    if (!f) return;
    Object& poured = other.object();
    if (poured.tag == "Flour") {
        pour(poured, {.place = kFlourPourPlace,
                      .parking = kFlourParking,
                      .sound = f->FlourPour,
                      .layer = f->FLoorLayer,
                      .layer_scale = kFull,
                      .then = feeding_step(&BabyFeeding::AddWater)});
    } else {
        pour(poured, {.place = kWaterPourPlace,
                      .parking = kWaterParking,
                      .sound = f->WaterPour,
                      .layer = f->WaterLayer,
                      .layer_scale = kFull,
                      .then = feeding_step(&BabyFeeding::spooncome),
                      .then_once_parked = false});
    }
}

// --- The cereal's steps -------------------------------------------------------------------------

void BabyFeeding::CerelacMaker() {
    TaskPlay();
    food_chosen(6, kGridExit);
    show(CerelacMaking, true);
}

void BabyFeeding::AddWater() {
    if (Object* jug = WaterJug.get()) {
        // The jug gets its drag only now, when the flour is in, which keeps the order flour first,
        // water second.
        jug->add<FeedingDrag>();
        switch_animation(jug, true);
    }
    TaskPlay();
    AppreciationPlay();
    ParticlesPlay();
    engine().step_finished("flour");
}

void BabyFeeding::spooncome() {
    TaskPlay();
    AppreciationPlay();
    ParticlesPlay();
    engine().step_finished("water");
    Object* s = spoon.get();
    if (!s) return;
    // The callback keeps a Ref because the spoon may be gone when the slide ends. The drag is
    // added on arrival, so the slide and the player don't both move the spoon.
    Ref<Object> on = spoon;
    engine()
        .tweens()
        .move_local(*s, kSpoonOverBowl, kSpoonArrives)
        .ease(Ease::Linear)
        .on_complete([on] {
            Object* o = on.get();
            if (!o) return;
            o->add<FeedingDrag>();
            switch_animation(o, true);
        });
}

void BabyFeeding::SpoonOut() {
    Object* s = spoon.get();
    if (!s) return;
    TaskPlay();
    AppreciationPlay();
    // All drags and colliders go before the tween below, so the spoon can be neither held nor stir
    // again while it slides aside.
    for (FeedingDrag* d : s->get_all<FeedingDrag>()) d->destroy();
    for (Collider* c : s->get_all<Collider>()) c->destroy();
    if (AudioSource* stir = scene_sound(engine(), "StiringSound")) stir->stop();
    switch_animation(s, false);
    switch_image(child(s, 0), false);
    // The spoon's own picture is clear from here on, and the slide that follows mainly holds the
    // next step back for 0.3 s.
    tint(s, {0.0f, 0.0f, 0.0f, 0.0f});
    engine().step_finished("stir");
    Ref<BabyFeeding> self = ref<BabyFeeding>();
    engine()
        .tweens()
        .move_local(*s, kSpoonAside, kSpoonLeaves)
        .ease(Ease::Linear)
        .on_complete([self] {
            BabyFeeding* f = self.get();
            if (!f) return;
            // The bowl's animation is stopped before EatingCerelac() starts to slide the bowl.
            switch_animation(f->BowlAnim.get(), false);
            f->EatingCerelac();
        });
}

void BabyFeeding::EatingCerelac() {
    TaskPlay();
    Object* bowl = BowlAnim.get();
    if (!bowl) return;
    Ref<BabyFeeding> self = ref<BabyFeeding>();
    engine()
        .tweens()
        .move_local(*bowl, kBowlBeforeBaby, kBowlMoves)
        .ease(Ease::Linear)
        .on_complete([self] {
            BabyFeeding* f = self.get();
            if (!f) return;
            // The stirring spoon and the feeding spoon are different objects; they are swapped
            // once the bowl stands before the baby.
            show(f->spoon, false);
            show(f->EatingSpoon, true);
            f->set_smears(kCerealSmears);
        });
}

void BabyFeeding::Indication() { switch_image(child(EatingSpoon.get(), kSpoonHint), true); }

void BabyFeeding::TapSpoon() {
    ++eatingcount;
    // Starts on each tap that gets here, even one past the last spoonful, as the limit is tested
    // only afterwards.
    start_routine(DirtIsOn());
    if (eatingcount > kSpoonfuls) return;
    Object* s = EatingSpoon.get();
    if (!s) return;
    // No taps during the trip: back_at_bowl turns the button on again, unless this was the last
    // spoonful.
    if (Button* b = button_of(s)) b->interactable = false;
    switch_animation(s, false);
    switch_image(child(s, kSpoonHint), false);
    Tweens& tw = engine().tweens();
    if (Object* cereal = child(BowlAnim.get(), kCereal)) {
        // The scale is read afresh at each tap. The 0.4 s shrink is over well before the button
        // works again, so the steps add up: from a scale of 1, the first tap leads to 0.75 and the
        // second to 0.5.
        const Vec3 now = cereal->transform.local_scale();
        tw.scale_local(*cereal, {now.x - kSpoonful, now.y - kSpoonful, 0.0f}, kSpoonTrip)
            .ease(Ease::Linear);
    }
    Ref<BabyFeeding> self = ref<BabyFeeding>();
    Ref<Object> on = s->ref();
    // The trip is written from its end to its start, because each callback captures the one that
    // runs after it: at_mouth, then swallowed, then back_at_bowl.
    auto back_at_bowl = [self, on] {
        BabyFeeding* f = self.get();
        Object* o = on.get();
        if (!f || !o) return;
        // With spoonfuls left, the spoon is made ready again: button, animation and hint on, and
        // its spoonful, shrunk to 0 at the mouth, back to full size.
        if (f->eatingcount != kSpoonfuls) {
            if (Button* b = button_of(o)) b->interactable = true;
            switch_animation(o, true);
            spoonful(o, 1.0f);
            switch_image(child(o, kSpoonHint), true);
            return;
        }
        // The third spoonful: the bowl is empty and goes.
        if (Button* b = button_of(o)) b->interactable = false;
        switch_animation(o, false);
        spoonful(o, 0.0f);
        if (Object* bowl = f->BowlAnim.get()) {
            // The panel is held by its own Ref, so hiding it doesn't depend on the controller, and
            // it is hidden only when the bowl has slid out.
            Ref<Object> panel = f->CerelacMaking;
            f->engine()
                .tweens()
                .move_local(*bowl, kBowlGone, kBowlLeaves)
                .ease(Ease::Linear)
                .on_complete([panel] { show(panel, false); });
        }
        f->engine().log().info("Done cerelac");
        f->restart_baby("UnicornHappy");
        f->TissueboxCome();
        f->four_effects();
        f->engine().step_finished("cereal");
    };
    auto swallowed = [self, on, back_at_bowl] {
        Object* o = on.get();
        if (!o) return;
        o->engine()
            .tweens()
            .move_local(*o, kSpoonAtBowl, kSpoonTrip)
            .ease(Ease::Linear)
            .on_complete(back_at_bowl);
    };
    auto at_mouth = [self, on, swallowed] {
        BabyFeeding* f = self.get();
        Object* o = on.get();
        if (!f || !o) return;
        f->restart_baby("UnicornEating");
        play(f->Eating2Sound);
        // The way back hangs on this shrink, so the feeding spoon needs its child 1: without it
        // the trip would stop at the mouth with the button off.
        if (Object* full = child(o, kSpoonfulChild))
            f->engine()
                .tweens()
                .scale_local(*full, {0, 0, 0}, kSwallow)
                .ease(Ease::Linear)
                .on_complete(swallowed);
    };
    tw.move_local(*s, kSpoonAtMouth, kSpoonTrip).ease(Ease::Linear).on_complete(at_mouth);
}

}  // namespace nestling
