#pragma once
// The note-catching game ("MiniGameCash"): bank notes of 10, 20 and 50 fall from the top of the
// screen, each kind at its own pace; a tap on a falling note collects it into the run's cash
// (GameManager.cashamount) and its value's cash box. A countdown of 15 steps of 0.7 s runs; at
// its end (11.2 s after the start) the notes stop coming and a pop-up offers to play again, to
// go shopping ("GroceryScene") or to go back to the hub. The cash carries over to the shop and
// to the next game: it lives as long as the app does.
//
//   spawner  value  first wait  spawn at (world)     name                   then   period
//   ObjM     10     0.4 s       (-2..2, 5, 6)        "money" + n            0.6 s  1.0 s
//   ObjM2    20     0.4 s       (-5..5, 7, 7)        "moneymoney" + n       0.8 s  1.2 s
//   ObjM3    50     0.4 s       (-6..6, 7, 7)        "moneymoneymoney" + n  0.4 s  0.8 s
//
// n counts the notes of that value spawned in the life of the app (GameManager.cash1amount..3).
// A spawned note falls to local y -1100 under the scene object "MiniGameCash" in 7 s; a missed
// note is lost. Only the newest note of a value sets off its box's animation, whose event
// (Cash1True..Cash3True) shows the pile in the box; an older note still counts and shows the
// box. Content builds every object (content/kitchen/cash_content.h).
#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"
#include "progress/mini_game.h"

namespace nestling {

class Animator;
class AudioSource;
class Object;
class ParticleSystem;
class Text;

// The three kinds of note, in the order of their templates and boxes.
enum class NoteKind { Ten, Twenty, Fifty };

// It has no coin counter, no Next and no reward board: the shop that follows pays the coins.
class MiniGameCash : public MiniGameController<MiniGameCash> {
public:
    static constexpr int kSteps = 15;
    static constexpr float kStepSeconds = 0.7f;
    static constexpr float kFallSeconds = 7.0f;
    static constexpr float kFallToLocalY = -1100.0f;
    static constexpr float kNoteScale = 1.5f;
    static constexpr int kVibrateMs = 50;
    // SceneCounter at which the house-ad card shows (it is then set back to 0).
    static constexpr int kAdVisit = 2;
    static constexpr const char* kPlacement = "MiniGame Cash Collection";

    // How each kind of note is spawned (see the table above).
    struct Spawner {
        int value;
        float x_spread;  // x uniform in [-x_spread, x_spread]
        float y, z;
        const char* name;  // followed by the kind's count
        float first_wait, wait_after;
    };
    static constexpr std::array<Spawner, 3> kSpawners = {{
        {10, 2.0f, 5.0f, 6.0f, "money", 0.4f, 0.6f},
        {20, 5.0f, 7.0f, 7.0f, "moneymoney", 0.4f, 0.8f},
        {50, 6.0f, 7.0f, 7.0f, "moneymoneymoney", 0.4f, 0.4f},
    }};

    Ref<Text> second;                 // the countdown
    int s = kSteps;                   // steps left
    bool mb = true;                   // set on start; not read
    Ref<Object> cash1, cash2, cash3;  // the note templates of 10, 20 and 50
    Ref<Object> Temp, Temp2, Temp3;   // the last note spawned of each value
    Ref<Object> Arrows;               // the tap hint, hidden at the first note collected
    Ref<Object> box1, box2, box3;     // the cash boxes, hidden until a note of theirs comes
    Ref<Object> BoxCash1, BoxCash2, BoxCash3;  // the piles in the boxes
    Ref<Object> Mom;                           // animation state "MomCashIdle"
    Ref<Object> PopUp;                         // the end pop-up, hidden at first
    Ref<Object> AdsPrefb, BtnIcon;  // the house-ad card and its button: every second visit
    Ref<Text> CashAmountCollected;
    Ref<ParticleSystem> NoteCoins, StarsShine;  // at each note collected
    Ref<AudioSource> clocksound;                // ticking from the start until time is up

    MiniGameCash();

    void update() override;

    // The countdown and the three spawners.
    Routine SecondPlus();
    Routine ObjM() { return spawn_notes(NoteKind::Ten); }
    Routine ObjM2() { return spawn_notes(NoteKind::Twenty); }
    Routine ObjM3() { return spawn_notes(NoteKind::Fifty); }

    // Buttons: play again (the cash stays), go shopping (the base's Next), go to the hub.
    void Home() override;
    void HomeMain();
    // The Home button on screen is HomeMain's (Home plays again).
    void back_key() override { HomeMain(); }

    // The box animations' events: each shows its box's pile.
    void Cash1True();
    void Cash2True();
    void Cash3True();

protected:
    void begin() override;

private:
    Routine spawn_notes(NoteKind kind);
    void spawn(NoteKind kind);
    void time_up();
};

// On each note: its tap collects it. The template's handler says which kind it is.
class cashcollect : public Cloneable<cashcollect, Behaviour> {
public:
    // The boxes' animators, with the triggers "cash1trigger1", "cash2trigger", "cash3trigger".
    Ref<Animator> cash1, cash2, cash3;
    NoteKind kind = NoteKind::Ten;  // which of the three handlers a tap calls

    void CashCollection();   // a 10-note
    void CashCollection2();  // a 20-note
    void CashCollection3();  // a 50-note

    bool wants_pointer() const override { return true; }
    void on_pointer_down(const PointerEvent&) override;

private:
    void collect(NoteKind k);
    // The trigger of the box of the newest note of a value, if this note is that one.
    void start_box_animation();
};

// On each cash box: the handlers its animation's event calls.
class cashAnimss : public Behaviour {
public:
    void awake() override;
    void Cash1True();
    void Cash2True();
    void Cash3True();
};

}  // namespace nestling
