#pragma once
// Playtime ("PlayingScene"): the baby sits in its playroom among things that answer a tap:
// six toys that each play their animation, an owl that changes its colour, two picture frames
// that cycle through their pictures, and a drum the baby beats. A pointer wanders over them.
// There is no goal: Next shows from the first toy, opens the reward board on its first press
// and goes to the hub on its second.
//
// The drum locks while the baby beats it (its button off, its sticks in the baby's hands); the
// end of the baby's drum animation calls afterDrum (UnicornExpression), which unlocks it. A toy
// or the owl that makes the baby happy before that end unlocks it the same way, or the drum
// would stay dead for the rest of the visit.
#include <array>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"
#include "progress/mini_game.h"

namespace nestling {

class AudioSource;

class PlayingScene : public MiniGameController<PlayingScene> {
public:
    // The picture cycles: each counter is raised, then the picture of that number shown; on
    // reaching its last picture it goes back to 1, so picture 1 never shows again.
    static constexpr int kOwlPictures = 3;
    static constexpr int kFrame1Pictures = 7;
    static constexpr int kFrame2Pictures = 10;
    // The wandering pointer: 1 s, then at each spot 2 s shown and 3 s hidden (2 s after the
    // last), and again: 30 s a round.
    static constexpr float kPointerFirstWait = 1.0f;
    static constexpr float kPointerShown = 2.0f;
    static constexpr float kPointerHidden = 3.0f;
    static constexpr float kPointerLastHidden = 2.0f;
    static constexpr std::array<Vec3, 6> kPointerSpots{{
        {292.0f, 11.0f, 0.0f},
        {37.0f, -42.0f, 0.0f},
        {-293.0f, -51.0f, 0.0f},
        {-182.0f, 181.0f, 0.0f},
        {355.0f, 143.0f, 0.0f},
        {419.0f, -59.0f, 0.0f},
    }};

    PlayingScene() {
        settings.next_opens_board = true;
        settings.click_on_buttons = false;
    }

    std::vector<Ref<Object>> Toys;  // toy i is Toys[i - 1]; each animation off at first
    Ref<Object> Unicornbaby;  // "UnicornIdle", "UnicornHappy", "UnicornDrum"; UnicornExpression
    Ref<Object> Owl;          // an image with its animation off at first; child 0 its shut eyes
    int owlcount = 0;
    Ref<Object> Frame1, Frame2;  // the two frames' pictures
    int Frmecount = 0, Frme2count = 0;
    Ref<Object> Drum;            // a button: DrumPlay
    Ref<Object> Stick1, Stcik2;  // the drumsticks lying by the drum
    Ref<Object> ArrowIndi;       // the wandering pointer
    Ref<Object>& NextbtnImage = Next;
    std::vector<Ref<AudioSource>> babsounds;  // the baby's voice (7)

    // Taps.
    void Toyplay(int i);  // i from 1
    void OwlChange();
    void Frame1Change();
    void Frame2Change();
    void DrumPlay();
    // The end of the baby's drum animation.
    void AfterDrumPlay();
    // Next: every press plays a celebration and two voice lines; the first opens the board,
    // the second goes to the hub.
    void NextBtn() override;

    void babysoundsPlay();

protected:
    void begin() override;
    void board_opened() override;

private:
    Routine ArrowPosition();
    void play_baby(const char* state);
    bool drum_locked() const;
    // The unlocking half of AfterDrumPlay: the drum's button on, the sticks back by it.
    void unlock_drum();
    // The baby's animation is replaced by "UnicornHappy" (a toy, the owl).
    void baby_happy();
};

}  // namespace nestling
