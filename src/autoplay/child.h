#pragma once
// What a player may see and do: the eyes and hands of a child in front of the screen. It sees
// the names, screen positions, active flags, texts and pictures of what is shown (not what a
// scroll view clips away), and acts only by pressing, moving and releasing the one pointer
// (and the back key) at screen points, through the same routing as real input. It never calls
// into the game.
//
// Gestures are queued for the next tick; the waits (ticks, wait, until) let the ticks run. A
// failure ends the play: every later wait never returns, and the demo reports the reason.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/play.h"
#include "platform/core/math.h"

namespace nestling {
class Engine;
class Object;
}  // namespace nestling

namespace nestling::autoplay {

// An object on screen: its name and the screen point of its centre.
struct Seen {
    std::string name;
    Vec2 at;
};

class Child {
public:
    static constexpr int kTicksPerSecond = 60;

    explicit Child(Engine& engine) : engine_(engine) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // ---- Eyes ----------------------------------------------------------------------------
    // The scene being played.
    std::string scene() const;
    // An active object of this exact name whose centre is on the screen, not clipped away.
    bool sees(const std::string& name) const { return where(name).has_value(); }
    std::optional<Vec2> where(const std::string& name) const;
    // The words on an object that is seen (its text, or its first text below it); "" if none.
    std::string text(const std::string& name) const;
    // The picture an object that is seen shows (its resource path); "" if none.
    std::string picture(const std::string& name) const;
    // Every object on screen whose name starts with `prefix`, in hierarchy order.
    std::vector<Seen> seen_starting_with(const std::string& prefix) const;

    // ---- Hands: queued for the next tick --------------------------------------------------
    void press(Vec2 screen);
    void move(Vec2 screen);
    void release();
    void back();
    bool holding() const { return holding_; }

    // ---- Gestures and waits ----------------------------------------------------------------
    struct Ticks {
        Child& child;
        int count;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { child.sleep(h, count); }
        void await_resume() const noexcept {}
    };
    // Lets n ticks run (at least one).
    Ticks ticks(int n) { return {*this, n}; }
    Ticks wait(float seconds);
    // Waits until `condition` holds, checked after each tick; fails with "waited N s for
    // `what`" if it does not within `seconds`.
    Play until(std::function<bool()> condition, float seconds, std::string what);
    // Press and release on a point, or on the centre of an object it sees (failing if it does
    // not see it).
    Play tap_at(Vec2 screen);
    Play tap(std::string name);
    // Taps whichever of these close buttons it sees, a second apart, until it sees none: a
    // pop-up left open (by a tap on the way, or by a child mashing the screen) covers what it
    // wants to tap.
    Play close_any(std::vector<std::string> closers);
    // Press at `from`, move to `to` in `steps` motions a tick apart, release.
    Play drag(Vec2 from, Vec2 to, int steps = 12);
    // Drags the object `item` by its centre onto the centre of `target` (failing if it does
    // not see both).
    Play carry(std::string item, std::string target, int steps);
    // With the finger down at `from`, moves it through `path`, `motions` pointer moves a leg,
    // a tick apart; the finger stays down.
    Play move_along(Vec2 from, std::vector<Vec2> path, int motions);
    // Passes a tool over things and lifts it: presses at `grip`, moves along `path` and lets go
    // (the release reaches the game on the next tick).
    Play pass_over(Vec2 grip, std::vector<Vec2> path, int motions);
    // Draws a tool's working part down along a line: takes `tool` by its centre, brings `part`
    // (the tool itself, or its child that does the work) to `reach` screen units above the
    // middle of `along` and down to as far below it in `motions` moves, and lifts the tool.
    // Fails if it does not see the three.
    Play sweep_down(std::string tool, std::string part, std::string along, float reach,
                    int motions);

    // A child's rub: strokes across the thing being cleaned, about two a second. One stroke is
    // one way, from one end of the rub to the other (the way back is the next stroke): a rub as
    // wide as its hint, over a target narrower than the rub, enters the target once a stroke,
    // so a step that counts entries counts strokes.
    static constexpr float kChildStrokeSeconds = 0.5f;
    struct Rub {
        Vec2 from, to;                               // the two ends of the rub, screen points
        float stroke_seconds = kChildStrokeSeconds;  // one stroke, one way
        int most_strokes = 40;
        float reach_seconds = 0.0f;  // from the grip to `from`; 0 starts the first stroke at once
    };
    // Rubs over an area: presses at `grip`, goes to `rub.from` and strokes to `rub.to`, back to
    // `rub.from`, and so on until `done` holds (checked before each stroke) or `most_strokes`
    // are made, then lifts the finger (the release reaches the game on the next tick).
    Play rub(Vec2 grip, Rub rub, std::function<bool()> done);

    // Goes over a whole area as a child irons it: strokes from side to side, each one row lower
    // than the last (a zigzag down the area), and from the bottom back to the top.
    struct Cover {
        Vec2 top_left, bottom_right;  // the area's corners, screen points (y up)
        float row;                    // how much lower each stroke ends, screen units
        float stroke_seconds = kChildStrokeSeconds;
        int most_strokes = 40;
    };
    // Presses at `grip`, brings it to the area's top left in a stroke's time, and strokes over
    // the area until `done` holds (checked before each stroke) or `most_strokes` are made, then
    // lifts the finger (the release reaches the game on the next tick).
    Play cover(Vec2 grip, Cover area, std::function<bool()> done);

    // The ends of a hint's sway on screen: where its centre went furthest left and right.
    struct Sway {
        Vec2 left, right;
    };
    // Watches a hint that sways to and fro (a hand that shows how wide to rub) for `seconds`;
    // fails if it does not see it.
    Play watch(std::string hint, float seconds, Sway& seen);

    // How a step's hint shows a rub: the tool to take (at its centre), the part of it that does
    // the work ("" for the tool itself), the hand whose sway shows how wide, and what the rub
    // goes over (it strokes at that thing's height, under the sway).
    struct RubShown {
        std::string tool, part, hint, over;
    };
    // Watches the hint through one sway and rubs as it showed: the tool's working part goes to
    // the end of the sway nearer the tool, then strokes from end to end, at `stroke_seconds` a
    // stroke, until `done` holds or `most_strokes` are made. `width` is how much of the sway's
    // width the child copies (1: all of it). Fails if it does not see the four.
    Play rub_as_shown(RubShown shown, std::function<bool()> done, int most_strokes = 40,
                      float stroke_seconds = kChildStrokeSeconds, float width = 1.0f);

    // ---- The play --------------------------------------------------------------------------
    void fail(std::string why);
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

    // What the child remembers across scenes during one round of the demo ("played Game3").
    void remember(const std::string& fact) { memory_.insert(fact); }
    bool remembers(const std::string& fact) const { return memory_.count(fact) > 0; }
    // What the screen shows is new again (a scene come back to from the hub).
    void forget(const std::string& fact) { memory_.erase(fact); }
    // The hub's player says every game has been played: the round is over.
    void mark_all_played() { all_played_ = true; }
    bool all_played() const { return all_played_; }

    // ---- For the demo that runs the plays ---------------------------------------------------
    // One tick has run: resumes the play waiting for it, if its wait is over.
    void tick();
    // A new scene: drops the old play's wait (the demo ends that play) and its failure.
    void new_visit();
    // A new round: forgets everything.
    void new_round();

private:
    void sleep(std::coroutine_handle<> h, int ticks);
    const Object* visible(const std::string& name) const;

    Engine& engine_;
    std::uint64_t now_ = 0;
    std::coroutine_handle<> sleeper_{};
    std::uint64_t wake_at_ = 0;
    Vec2 pointer_{};
    bool holding_ = false;
    std::string failure_;
    std::set<std::string> memory_;
    bool all_played_ = false;
};

}  // namespace nestling::autoplay
