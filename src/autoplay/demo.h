#pragma once
// The game playing itself: after every tick, the player of the active scene takes its turn, as
// a child would, until the hub's player has played every game. House ads that hold the game
// (an interstitial, the rewarded countdown) are waited out and closed the way a child would.
//
// It ends with one line: "demo complete: scenes=N coins=C" (N scenes became active, C is
// "TotalCoins" at the end), or "demo failed: SCENE: why" when a player fails, does not finish
// within its bound, or the game reports a content error. In rounds mode (the window's attract
// mode) a completed round says its line and the next round begins.
#include <functional>
#include <memory>
#include <string>

#include "autoplay/child.h"
#include "autoplay/player.h"

namespace nestling {
class Engine;
}

namespace nestling::autoplay {

class Demo {
public:
    enum class State { playing, complete, failed };
    struct Options {
        bool rounds = false;                          // start again after each completed round
        std::function<void(const std::string&)> say;  // the final line of each round
    };

    // Made before the first scene loads, so that it sees that scene become active.
    Demo(Engine& engine, Players players, Options options);
    ~Demo();
    Demo(const Demo&) = delete;
    Demo& operator=(const Demo&) = delete;

    // Call after every tick of the engine.
    void after_tick();

    State state() const { return state_; }
    // Scenes that became active this round.
    int scenes() const { return scenes_; }
    // "SCENE: why" once failed.
    const std::string& failure() const { return failure_; }

    // Ends the demo as failed from outside (a run that ran out of ticks).
    void stop(const std::string& why);
    // A person took over (a tap or a key during the attract mode): the demo plays no more and
    // counts as complete, and the game goes to `scene` for them. False when it was not playing.
    bool hand_over(const std::string& scene);

private:
    struct Watch;
    void begin_visit();
    // Whether a house ad holds the game; closes an interstitial once its close button shows.
    bool ad_holds();
    void fail(const std::string& why);
    void finish_round();

    Engine& engine_;
    Players players_;
    Options options_;
    Child child_;
    std::shared_ptr<Watch> watch_;  // what the scene manager tells us, kept alive by both
    Player player_;
    Play play_;
    std::string scene_;
    int visit_ticks_ = 0;
    int bound_ticks_ = 0;
    int content_errors_ = 0;
    int scenes_ = 0;
    bool closing_ad_ = false;
    State state_ = State::playing;
    std::string failure_;
};

}  // namespace nestling::autoplay
