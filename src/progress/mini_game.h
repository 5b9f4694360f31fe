#pragma once
// The base of every mini-game controller: what they all share, so that a scene's controller
// states only its own steps. A new controller derives from MiniGameController<Self>, sets the
// few Settings that differ in its constructor, and arms its first step in begin():
//
//     class PlayTime : public MiniGameController<PlayTime> {
//     public:
//         PlayTime() { settings.next_opens_board = true; }
//     protected:
//         void begin() override { ...reset its counters, arm the first step... }
//     };
//
// Its content builds the feedback pool and lays out Home, the coin counter, Next, the reward
// board (and, for a seller, the not-enough-coins panel) with one call, already wired to it
// (content/progress/mini_game_hud.h):
//
//     auto& c = s.create("PlayTimeController").add<PlayTime>();
//     static_cast<Feedback&>(c) = add_feedback_pool(s);
//     MiniGameHud hud = add_mini_game_hud(s, c, kHudOrder);  // hud.canvas for its own pieces
//
// What the base does:
//   start              publishes `instance` (cleared again when the controller goes); NextCount
//                      0; the coin counter on `starstext` (a sequence refreshing every 0.01 s,
//                      or in update() with coins_every_frame); then begin()
//   NextBtn            [click]; NextCount + 1; with next_opens_board the first press opens the
//                      reward board and calls board_opened(); otherwise go_next()
//   go_next            where Next leads once the board is up: load next_scene, then request the
//                      next_placement interstitial; the board's own Next does the same
//   Home               [click]; load "SelectionScene"
//   back_key           the back key (Escape): what the scene's Home button does, Home() unless
//                      the scene's button is bound to another handler
//   Celebrate          the three effects; NextBtn 2 s later
//   NextBtnAfter2star  shows Next
// A scene whose buttons do more overrides NextBtn, go_next or Home and calls the base's. A
// controller that overrides update() calls the base's, which runs the back key.
//
// The fields keep the names the scenes' own descriptions give them. A scene whose Next button
// goes by another name declares a reference to the base's field under that name:
//     Ref<Object>& NextBtntrue = Next;
#include "kit/feedback.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class Text;

class MiniGame : public Behaviour, public Feedback {
public:
    static constexpr float kCelebrateNextDelay = 2.0f;
    static constexpr const char* kHub = "SelectionScene";

    Ref<Object> Next;        // the scene's Next button, hidden until the scene shows it
    Ref<Object> StarsClick;  // carries the reward board, switched off until the end
    Ref<Text> starstext;     // the coin counter
    int NextCount = 0;       // presses of Next

    void start() final;
    void update() override;

    // Buttons.
    virtual void NextBtn();
    virtual void Home();
    // The back key does what the Home button on screen does.
    virtual void back_key() { Home(); }
    void Celebrate();
    void NextBtnAfter2star();

    // The feedback pickers on this scene's sets (see Feedback).
    void SoundsPlay() const { Feedback::SoundsPlay(engine()); }
    void TaskPlay() const { Feedback::TaskPlay(engine()); }
    void AppreciationPlay() const { Feedback::AppreciationPlay(engine()); }
    void ParticlesPlay() const { Feedback::ParticlesPlay(engine()); }
    // The three effects of a finished step: a particle effect, a task line, a praise line.
    void step_effects() const { Feedback::Celebrate(engine()); }

    // Switches on the reward board (once; see switch_on_reward_board) and reports the finished
    // game to the achievements, once a visit.
    void open_board();
    // Where Next leads once the board is up; the board's own Next calls it too.
    virtual void go_next();

protected:
    // What a controller changes of the usual behaviour, set in its constructor.
    struct Settings {
        const char* next_scene = kHub;         // where Next leads
        const char* next_placement = nullptr;  // the interstitial requested as Next leaves
        bool next_opens_board = false;         // the first Next opens the board, later ones leave
        bool click_on_buttons = true;          // Next and Home play a click sound
        bool coins_every_frame = false;        // the counter refreshed in update(), not a sequence
        // The achievement of the scene's family (achievement_keys), reported when its board
        // opens; every finished game also counts towards the milestones.
        const char* achievement = nullptr;
    };
    Settings settings;

    // The scene's own start, after the base's.
    virtual void begin() {}
    // After the first Next opened the board (with next_opens_board).
    virtual void board_opened() {}

    // Publishes the controller in its class's `instance`, and clears it (see MiniGameController).
    virtual void publish(bool live) = 0;
    void on_destroy() override;

    // Reports the finished game to the achievements, once a visit: open_board() does, and a
    // scene without a board calls it where its game is done.
    void report_finished();

private:
    void refresh_coins();

    bool reported_ = false;
};

// The mini-game base with the controller's own `instance`: Self::instance reads as this
// controller from its start until it goes. A controller that sells items names the selling base
// (progress/selling_controller.h) as Base.
template <class Self, class Base = MiniGame>
class MiniGameController : public Base {
public:
    static inline Ref<Self> instance;

protected:
    void publish(bool live) override {
        if (live)
            instance = this->template ref<Self>();
        else if (instance.get() == this)
            instance.reset();
    }
};

}  // namespace nestling
