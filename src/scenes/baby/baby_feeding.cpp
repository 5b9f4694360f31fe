/*
 * Runs the snack half of the feeding scene and the face cleaning after it. A chosen snack flies to
 * the mouth while the grid leaves, taps on it count bites, and the third bite brings the tissue
 * box, whose arrival arms TissueColl. From then on TissueColl::hit lowers the smears' alpha one
 * overlap at a time, while its update polls them and calls cleaned once none is visible. cleaned
 * sets GameManager::feedcounter and replays the scene, and begin reads that flag to choose between
 * the first pass and the fed state. The flag must therefore be set before the reload and cleared
 * on leaving.
 */
#include "scenes/baby/baby_feeding.h"

#include <string>

#include "kit/appearance.h"
#include "kit/draggable.h"
#include "kit/refs.h"
#include "kit/required.h"
#include "platform/ads/ad_service.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "scenes/baby/feeding_drag.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Where things go (local positions, canvas units) and how long they take.
constexpr Vec3 kSnackAtMouth{-1.0f, -60.0f, 0.0f};
constexpr Vec3 kGridGone{891.0f, 23.0f, 0.0f};
constexpr Vec3 kTissueboxHere{80.0f, -105.0f, 0.0f};
constexpr Vec3 kTissueInBox{7.0f, 60.0f, 0.0f};
constexpr Vec3 kTissueboxGone{857.0f, -157.0f, 0.0f};
constexpr float kSnackFlight = 0.6f;
constexpr float kGridExit = 0.4f;
constexpr float kTissueMove = 0.4f;
// Shorter than kTissueMove on purpose of order: the smears are opaque 0.1 s after the last bite,
// while the cleaning is armed only when the box arrives at 0.4 s. Arming it over transparent
// smears would let TissueColl::update finish the cleaning at once.
constexpr float kSmearsOnLastBite = 0.1f;

// A smear comes after a bite: each half a second after the one before, fading in.
constexpr float kSmearGap = 0.5f;
constexpr std::array<float, BabyFeeding::kSmears> kSmearFadeIn = {1.0f, 1.3f, 1.0f};

// The snacks, in the order of their buttons.
struct Snack {
    const char* folder;    // + the bites taken: the picture after each bite
    const char* done_log;  // the developer line of the last bite
};
// Row t - 1 belongs to snack t, so the order must also match FoodItems and the cases of bites_of.
// The folder takes the bite count directly: the second bite of the cupcake shows "cupcake/2".
constexpr std::array<Snack, BabyFeeding::kSnacks> kSnackTable = {{
    {"cupcake/", "DoneEating Cake"},
    {"dounut/", "DoneEating dounut"},
    {"Ice_lolly/", "DoneEating Ice_lolly"},
    {"Icecream/", "DoneEating Icecream"},
    {"watermelon/", "DoneEating watermelon"},
}};
constexpr std::array<const char*, BabyFeeding::kSmears> kSnackSmears = {"bag/00LC", "bag/11LC",
                                                                        "bag/22LC"};

// The tissue box's children.
constexpr std::size_t kBoxTissue = 0, kBoxWipeHint = 1;
// The tissue's children.
constexpr std::size_t kTissueHint = 0, kTissueHeld = 1, kTissueSparkle = 2;

ParticleSystem* particles_of(Object* o) {
    return o ? required<ParticleSystem>(*o, "particle effect") : nullptr;
}

// The smear's alpha: what the wiping and the cleaning's end test.
float alpha_of(Object* o) {
    // A missing smear, or one without a tint, reads as 0 and so counts as wiped; it cannot hold up
    // the end of the cleaning.
    if (!o) return 0.0f;
    if (auto c = tint_of(*o)) return c->a;
    return 0.0f;
}

}  // namespace

// --- The controller -----------------------------------------------------------------------------

BabyFeeding::BabyFeeding() {
    settings.next_opens_board = true;
    settings.click_on_buttons = false;
}

void BabyFeeding::begin() {
    GameManager& gm = GameManager::Instance(engine());
    // False on the first pass: Next stays hidden until a food is finished, and the hand appears
    // after kHandDelay. True only after cleaned has reloaded the scene.
    if (!gm.feedcounter) {
        show(Next, false);
        if (AudioSource* v = VoiceOver.get()) v->object().set_active(true);
        gm.feedcounter = false;
        invoke_after(kHandDelay, [this] { Delayhand(); });
    } else {
        // Fed: back from the face cleaning, happy.
        show(Next, true);
        restart_baby("UnicornHappy");
        four_effects();
    }
    start_routine(BabyTalk());
    AdService& ads = engine().services().ads();
    ads.ShowBanner();
    ads.ShowInterstitial(kPlacement);
}

void BabyFeeding::Delayhand() { show(handindi, true); }

void BabyFeeding::babysoundsPlay() {
    if (babsounds.empty()) return;
    // The result is used directly as an index, so the upper bound has to be exclusive; the empty
    // list is turned away first because it leaves no index to pick.
    const int i = engine().random().range(0, static_cast<int>(babsounds.size()));
    play(babsounds[static_cast<std::size_t>(i)]);
}

void BabyFeeding::four_effects() {
    TaskPlay();
    AppreciationPlay();
    ParticlesPlay();
    babysoundsPlay();
}

Routine BabyFeeding::BabyTalk() {
    for (;;) {
        co_await wait(kBabyTalkFirstWait);
        babysoundsPlay();
        co_await wait(kBabyTalkPause);
    }
}

void BabyFeeding::restart_baby(const char* state) {
    if (Object* b = UnicornBaby.get())
        if (auto* a = required<Animator>(*b, "animator")) a->restart(state);
}

void BabyFeeding::set_smears(const std::array<const char*, kSmears>& pictures) {
    Assets& art = engine().services().assets();
    for (std::size_t i = 0; i < kSmears && i < Dirt.size(); ++i)
        set_picture(Dirt[i].get(), art.picture(pictures[i]));
}

// The button is disabled before the grid starts to move, so the same food cannot be picked again
// during the exit. The tween's end captures a Ref to the grid instead of the controller, as it
// runs `seconds` later.
void BabyFeeding::food_chosen(int t, float seconds) {
    if (Button* b = at_number(FoodBtn, t)) {
        b->interactable = false;
        show_child(&b->object(), 0, true);
    }
    show(handindi, false);
    engine().step_finished("food");
    if (Object* grid = Gird.get()) {
        Ref<Object> g = Gird;
        engine().tweens().move_local(*grid, kGridGone, seconds).ease(Ease::Linear).on_complete([g] {
            show(g, false);
        });
    }
}

// --- Snacks -------------------------------------------------------------------------------------

void BabyFeeding::FoodSelectionClicked(int t) {
    SoundsPlay();
    // Checked before the grid or the smears change, so a bad number leaves the choice open. The
    // upper limit matters even if FoodItems is longer, since kSnackTable has rows for 1..5 only.
    Object* snack = at_number(FoodItems, t);
    if (!snack || t > kSnacks) {
        engine().log().content_error("there is no snack " + std::to_string(t));
        return;
    }
    food_chosen(t, kGridExit);
    snack->set_active(true);
    set_smears(kSnackSmears);
    Ref<Object> s = snack->ref();
    engine()
        .tweens()
        .move_local(*snack, kSnackAtMouth, kSnackFlight)
        .ease(Ease::Linear)
        .on_complete([s] { show_child(s.get(), 1, true); });
}

void BabyFeeding::CupCakeClick() { bite(1); }
void BabyFeeding::DonutClick() { bite(2); }
void BabyFeeding::IceLollyPopClick() { bite(3); }
void BabyFeeding::IcecreamClick() { bite(4); }
void BabyFeeding::WaterMelonClick() { bite(5); }

// Returns a reference so that bite can count in place. Every number outside 1..4 lands on the
// watermelon, so callers must keep t within 1..5.
int& BabyFeeding::bites_of(int t) {
    switch (t) {
        case 1:
            return cupcakeCounter;
        case 2:
            return DonutCounter;
        case 3:
            return IceLollyPopCounter;
        case 4:
            return icecreamCounter;
        default:
            return watermelonCounter;
    }
}

void BabyFeeding::bite(int t) {
    Object* snack = at_number(FoodItems, t);
    play(EatingSound);
    show(handindi, false);
    // Counted before the picture is chosen, so bites runs 1, 2, 3. The first two bites return
    // below; the third goes on to hide the snack, which takes its button away and ends the count.
    int& bites = ++bites_of(t);
    start_routine(DirtIsOn());
    restart_baby("UnicornEating");
    const Snack& s = kSnackTable[static_cast<std::size_t>(t - 1)];
    set_picture(snack, engine().services().assets().picture(s.folder + std::to_string(bites)));
    if (bites < kBites) return;

    // The last bite: the snack is gone and the face is all smeared.
    if (snack) snack->set_active(false);
    engine().log().info(s.done_log);
    // DirtIsOn would need 2.5 s to bring in the last smear, too late for the tissue, so all of
    // them are made opaque here directly.
    for (const Ref<Object>& d : Dirt) {
        Object* smear = d.get();
        if (!smear) continue;
        smear->set_active(true);
        if (auto* image = required<Image>(*smear, "image"))
            engine().tweens().color(*image, kOpaqueWhite, kSmearsOnLastBite);
    }
    TissueboxCome();
    restart_baby("UnicornHappy");
    four_effects();
    engine().step_finished("snack");
}

// One run fades in all the smears, not just one. Runs from quick bites overlap harmlessly in their
// goal, as each tweens towards the same opaque white.
Routine BabyFeeding::DirtIsOn() {
    for (std::size_t i = 0; i < kSmears; ++i) {
        co_await wait(kSmearGap);
        Object* smear = i < Dirt.size() ? Dirt[i].get() : nullptr;
        if (!smear) continue;
        smear->set_active(true);
        if (auto* image = required<Image>(*smear, "image"))
            engine().tweens().color(*image, kOpaqueWhite, kSmearFadeIn[i]);
    }
}

void BabyFeeding::DirtOn() { start_routine(DirtIsOn()); }

// --- The tissue ---------------------------------------------------------------------------------

void BabyFeeding::TissueboxCome() {
    // Comes before the box is looked up, so the player can leave through Next even when there is
    // no box.
    show(Next, true);
    TaskPlay();
    Object* box = Tissuebox.get();
    if (!box) return;
    Ref<Object> b = Tissuebox;
    engine()
        .tweens()
        .move_local(*box, kTissueboxHere, kTissueMove)
        .ease(Ease::Linear)
        .on_complete([b] {
            show_child(b.get(), kBoxWipeHint, true);
            Object* tissue = child(b.get(), kBoxTissue);
            if (!tissue) return;
            // The drag, the animation and the collider wait for the box to arrive, so the tissue
            // cannot be pulled away or wipe anything while its parent is still moving.
            tissue->add<FeedingDrag>();
            switch_animation(tissue, true);
            switch_collider(tissue, true);
            TissueColl* coll = required<TissueColl>(*tissue, "TissueColl");
            if (!coll) return;
            // Arms the cleaning: update acts only while Check2 is set and Check is not.
            // TissueColl::start clears both flags, so this has to happen after it.
            coll->Check = false;
            coll->Check2 = true;
            show(coll->Barbg, true);
            set_fill(coll->Bar, 0.0f);
        });
}

void BabyFeeding::SceneReplay() { engine().scenes().load("BabyFeeding"); }

// --- Leaving ------------------------------------------------------------------------------------

void BabyFeeding::board_opened() {
    engine().services().ads().ShowInterstitial(kPlacement);
    engine().step_finished("board");
}

// Cleared before the base call leaves the scene; GameManager outlives it, and a flag left true
// would open the next visit in the fed state.
void BabyFeeding::go_next() {
    GameManager::Instance(engine()).feedcounter = false;
    MiniGameController::go_next();
}

void BabyFeeding::Home() {
    GameManager::Instance(engine()).feedcounter = false;
    MiniGameController::Home();
}

// Looks the controller up when the callback runs, not when it is made, so a tween that outlasts
// the scene holds no dangling pointer.
std::function<void()> feeding_step(void (BabyFeeding::*step)()) {
    return [step] {
        if (BabyFeeding* f = BabyFeeding::instance.get()) (f->*step)();
    };
}

// --- The face-cleaning target -------------------------------------------------------------------

void TissueColl::start() {
    instanxe = ref<TissueColl>();
    Check = false;
    Check2 = false;
}

// Clears the shared reference only if it still names this target, so a newer one that has already
// registered in start is kept.
void TissueColl::on_destroy() {
    if (instanxe.get() == this) instanxe.reset();
}

void TissueColl::eyes_open(bool open) {
    switch_image(BabyEyesOld.get(), open);
    switch_image(BabyEyesclose.get(), !open);
}

void TissueColl::hit(Collider& smear) {
    engine().log().info("TissuePaper collide");
    AudioSource* sound = scene_sound(engine(), "TowelSound");
    Object& s = smear.object();
    const float alpha = alpha_of(&s);
    // Strictly below zero: a smear at exactly 0 takes one more wipe, and one already below it only
    // silences the towel.
    if (alpha < 0.0f) {
        if (sound && sound->is_playing()) sound->stop();
        return;
    }
    if (sound && !sound->is_playing()) sound->play();
    engine().services().device().vibrate_ms(kVibrateMs);
    set_tint(s, {1.0f, 1.0f, 1.0f, alpha - kWipe});
    // Three smears at ten wipes each add 30 x 0.03, about 0.9, to the bar. The bar is display
    // only; the end is decided by the smears' alpha.
    add_fill(Bar, kBarStep);
    if (ParticleSystem* p = particles_of(child(&object(), kTissueSparkle))) p->play();
    eyes_open(false);
}

// Polls instead of counting wipes, so the smears may be cleaned in any order. One smear still
// above 0 is enough to wait for another frame.
void TissueColl::update() {
    if (!Check2 || Check) return;
    for (const Ref<Object>& d : dirt)
        if (alpha_of(d.get()) > 0.0f) return;
    cleaned();
}

void TissueColl::cleaned() {
    Object& tissue = object();
    // The drags and the collider go before the tissue flies back, so neither the player's finger
    // nor a new overlap can interfere with the move.
    for (FeedingDrag* d : tissue.get_all<FeedingDrag>()) d->destroy();
    switch_collider(&tissue, false);
    switch_animation(&tissue, false);
    show_child(&tissue, kTissueHint, false);
    switch_image(child(&tissue, kTissueHeld), false);
    switch_image(&tissue, true);
    eyes_open(true);
    // Either flag stops update from calling cleaned again on the next frame, which would start the
    // flight and the reload a second time.
    Check2 = false;
    Check = true;
    engine().step_finished("clean");
    Ref<Object> t = tissue.ref();
    engine()
        .tweens()
        .move_local(tissue, kTissueInBox, kTissueMove)
        .ease(Ease::Linear)
        .on_complete([t] {
            Object* paper = t.get();
            if (!paper) return;
            Engine& e = paper->engine();
            if (ParticleSystem* p = particles_of(child(paper, kTissueSparkle))) p->stop();
            if (Object* box = paper->parent())
                e.tweens().move_local(*box, kTissueboxGone, kTissueMove).ease(Ease::Linear);
            // Set before SceneReplay, because begin of the reloaded scene reads it to show the
            // baby fed.
            GameManager::Instance(e).feedcounter = true;
            if (BabyFeeding* f = BabyFeeding::instance.get()) f->SceneReplay();
        });
}

}  // namespace nestling
