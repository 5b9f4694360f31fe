/*
 * Runs a timed catching game: one routine counts down while three others drop notes, and a tap on
 * a note turns it into cash. A tap goes through collect, which adds the value to GameManager,
 * shows the box and sets its trigger; the box animation's event then returns through cashAnimss to
 * the controller, which shows the pile. The spawn counters in GameManager link the two ends, since
 * spawn names each note after its counter and a tap compares the name with it. Notes and boxes
 * reach the controller through MiniGameCash::instance and skip their calls to it when it is null.
 */
#include "scenes/kitchen/mini_game_cash.h"

#include <cstdio>
#include <string>

#include "kit/refs.h"
#include "kit/required.h"
#include "platform/ads/ad_service.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr const char* kNotesParent = "MiniGameCash";

// Indexes kSpawners as well as the template, last-note and box arrays, so the enumerators must
// keep the order of all of them.
std::size_t index(NoteKind k) { return static_cast<std::size_t>(k); }

// The count of the kind's notes spawned so far; it names the newest one.
int& spawned(GameManager& gm, NoteKind k) {
    switch (k) {
        case NoteKind::Ten:
            return gm.cash1amount;
        case NoteKind::Twenty:
            return gm.cash2amount;
        // Leaves the switch for the return below, so a reference is returned on every path.
        case NoteKind::Fifty:
            break;
    }
    return gm.cash3amount;
}

// "{0:00}".
std::string two_digits(int n) {
    char out[16];
    std::snprintf(out, sizeof out, "%02d", n);
    return out;
}

void set_text(const Ref<Text>& text, std::string words) {
    if (Text* t = text.get()) t->text = std::move(words);
}

}  // namespace

// --- The controller ------------------------------------------------------------------------------

MiniGameCash::MiniGameCash() {
    settings.next_scene = "GroceryScene";
    settings.next_placement = kPlacement;
    settings.click_on_buttons = false;
}

void MiniGameCash::begin() {
    Engine& e = engine();
    e.services().ads().HideBanner();
    GameManager& gm = GameManager::Instance(e);
    ++gm.SceneCounter;
    s = kSteps;
    mb = true;
    set_text(second, std::to_string(kSteps));
    // Multi-touch needs no switch: the game has one pointer.
    start_routine(SecondPlus());
    if (Object* mom = Mom.get())
        if (auto* a = required<Animator>(*mom, "animator")) a->play("MomCashIdle");
    start_routine(ObjM());
    start_routine(ObjM3());
    start_routine(ObjM2());
    // The counter was raised above: from 0, the first visit makes it 1 and hides the button; the
    // second makes it 2, shows card and button, and sets it back to 0 to begin the cycle again.
    if (gm.SceneCounter < kAdVisit) {
        show(BtnIcon, false);
    } else {
        show(AdsPrefb, true);
        gm.SceneCounter = 0;
        show(BtnIcon, true);
    }
    e.services().ads().ShowInterstitial(kPlacement);
}

void MiniGameCash::update() {
    MiniGame::update();
    set_text(CashAmountCollected, std::to_string(GameManager::Instance(engine()).cashamount));
    // Replaces the unpadded text that SecondPlus writes: 7 becomes "07", while 15 needs no
    // padding.
    set_text(second, two_digits(s));
}

Routine MiniGameCash::SecondPlus() {
    for (;;) {
        co_await wait(kStepSeconds);
        // Zero is tested after the wait, so 0 stays up for a full step: 15 waits take s from 15 to
        // 0 and a sixteenth ends the game, which gives 16 x 0.7 = 11.2 s.
        if (s <= 0) {
            time_up();
            co_return;
        }
        --s;
        set_text(second, std::to_string(s));
    }
}

// Runs inside SecondPlus, which is itself one of the routines stopped here and returns right
// afterwards. Notes already falling are not destroyed.
void MiniGameCash::time_up() {
    s = 0;
    set_text(second, "0");
    stop_all_routines();  // the countdown and the three spawners
    show(PopUp, true);
    stop(clocksound);
    engine().step_finished("time up");
}

// Loops until it is stopped from outside, as time_up does. The two waits together make the period:
// a 50-note comes at about 0.4 s, then 1.2 s, then 2.0 s.
Routine MiniGameCash::spawn_notes(NoteKind kind) {
    // Refers to a static table, so it stays valid across the waits.
    const Spawner& how = kSpawners[index(kind)];
    for (;;) {
        co_await wait(how.first_wait);
        spawn(kind);
        co_await wait(how.wait_after);
    }
}

void MiniGameCash::spawn(NoteKind kind) {
    Engine& e = engine();
    const Spawner& how = kSpawners[index(kind)];
    const std::array<Ref<Object>*, 3> templates = {&cash1, &cash2, &cash3};
    const std::array<Ref<Object>*, 3> last = {&Temp, &Temp2, &Temp3};
    Object* original = templates[index(kind)]->get();
    // Returns before the counter moves, so the counter still matches the last note really made.
    // The spawner goes on and tries again next period.
    if (!original) {
        e.log().content_error("the cash game has no template of its " + std::to_string(how.value) +
                              "-notes");
        return;
    }
    const float x = e.random().range(-how.x_spread, how.x_spread);
    Object& note = e.instantiate(*original, {x, how.y, how.z});
    *last[index(kind)] = note.ref();
    int& count = spawned(GameManager::Instance(e), kind);
    // Raised before the name is built, so the name carries the new count: with cash2amount at 2,
    // the next 20-note is "moneymoney3".
    ++count;
    note.name = how.name + std::to_string(count);
    // The parent is set before the scale and the tween because both are local: 1.5 and y -1100 are
    // measured in the parent's frame.
    if (Object* parent = e.find(kNotesParent)) note.set_parent(parent, true);
    note.transform.set_local_scale({kNoteScale, kNoteScale, kNoteScale});
    e.tweens().move_local_y(note, kFallToLocalY, kFallSeconds).ease(Ease::Linear);
}

// Loads the game's own scene again without touching cashamount, so the next round adds to the same
// sum.
void MiniGameCash::Home() { engine().scenes().load("MiniGameCash"); }

void MiniGameCash::HomeMain() { engine().scenes().load(kHub); }

void MiniGameCash::Cash1True() { show(BoxCash1, true); }
void MiniGameCash::Cash2True() { show(BoxCash2, true); }
void MiniGameCash::Cash3True() { show(BoxCash3, true); }

// --- A note --------------------------------------------------------------------------------------

void cashcollect::on_pointer_down(const PointerEvent&) {
    switch (kind) {
        case NoteKind::Ten:
            CashCollection();
            break;
        case NoteKind::Twenty:
            CashCollection2();
            break;
        case NoteKind::Fifty:
            CashCollection3();
            break;
    }
}

void cashcollect::CashCollection() { collect(NoteKind::Ten); }
void cashcollect::CashCollection2() { collect(NoteKind::Twenty); }
void cashcollect::CashCollection3() { collect(NoteKind::Fifty); }

// Payment, vibration and the box trigger do not depend on the controller and happen even when game
// is null; the sound, effects, hint and box are then left out.
void cashcollect::collect(NoteKind k) {
    Engine& e = engine();
    Object& note = object();
    if (note.destroy_pending()) return;  // a second tap within the tick that took it
    MiniGameCash* game = MiniGameCash::instance.get();
    if (game) game->TaskPlay();
    e.services().device().vibrate_ms(MiniGameCash::kVibrateMs);
    if (game) {
        // The coins burst where the note was.
        if (ParticleSystem* coins = game->NoteCoins.get()) {
            // Takes the note's x and y but not its depth, which is 6 or 7 at the spawn point.
            const Vec3 at = note.transform.position();
            coins->object().transform.set_position({at.x, at.y, 0.0f});
        }
        play(game->NoteCoins);
    }
    // The note is still used after this call: start_box_animation reads its name, which relies on
    // the destruction being carried out later.
    note.destroy();
    if (game) show(game->Arrows, false);
    GameManager& gm = GameManager::Instance(e);
    // Logs the sum before the note is added: with 30 in hand, a 20-note logs 30 and leaves 50.
    e.log().info("Amount is " + std::to_string(gm.cashamount));
    gm.cashamount += MiniGameCash::kSpawners[index(k)].value;
    if (game) {
        const std::array<Ref<Object>*, 3> boxes = {&game->box1, &game->box2, &game->box3};
        show(*boxes[index(k)], true);
    }
    // Comes after the box is shown, so the animation starts on a visible box.
    start_box_animation();
    if (game) play(game->StarsShine);
}

void cashcollect::start_box_animation() {
    GameManager& gm = GameManager::Instance(engine());
    const std::string& name = object().name;
    struct Box {
        const char* prefix;
        int count;
        const Ref<Animator>& animator;
        const char* trigger;
    };
    for (const Box& b : {Box{"money", gm.cash1amount, cash1, "cash1trigger1"},
                         Box{"moneymoney", gm.cash2amount, cash2, "cash2trigger"},
                         Box{"moneymoneymoney", gm.cash3amount, cash3, "cash3trigger"}}) {
        // Whole names are compared because the longer prefixes begin with the shorter ones. With
        // cash2amount at 3, "moneymoney3" sets the trigger, while "moneymoney2" matches nothing
        // and sets none.
        if (name != b.prefix + std::to_string(b.count)) continue;
        if (Animator* a = b.animator.get()) a->set_trigger(b.trigger);
        return;
    }
}

// --- A cash box ----------------------------------------------------------------------------------

void cashAnimss::awake() {
    // The strings must equal the event names in the box animations. Each box binds all three, and
    // its own animation decides which one is called.
    bind_event("Cash1True", [this] { Cash1True(); });
    bind_event("Cash2True", [this] { Cash2True(); });
    bind_event("Cash3True", [this] { Cash3True(); });
}

void cashAnimss::Cash1True() {
    if (MiniGameCash* game = MiniGameCash::instance.get()) game->Cash1True();
}
void cashAnimss::Cash2True() {
    if (MiniGameCash* game = MiniGameCash::instance.get()) game->Cash2True();
}
void cashAnimss::Cash3True() {
    if (MiniGameCash* game = MiniGameCash::instance.get()) game->Cash3True();
}

}  // namespace nestling
