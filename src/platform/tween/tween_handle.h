#pragma once
// A weak handle to one tween, and the fluent way to set it up:
//   tweens.move_local(obj, {1, 2, 0}, 0.5f).delay(0.2f).ease(Ease::OutBack)
//       .loops(3, Loop::Yoyo).on_complete([&] { ... });
// The handle reads empty once the tween has completed, been killed or lost its target; calls
// on an empty handle do nothing. Settings that shape the start (delay, relative, speed_based)
// count only until the tween starts, which is never before the next tween phase.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/timing/routine.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace nestling {

class Tweens;

class TweenHandle {
public:
    TweenHandle() = default;

    // The tween still exists: waiting out its delay, running or paused.
    explicit operator bool() const { return record() != nullptr; }

    // Seconds before the start (the start value is taken then).
    TweenHandle& delay(float seconds);
    TweenHandle& ease(Ease curve);
    // count 1 plays once, -1 forever. A Yoyo with an odd count ends at the target, with an even
    // count back at the start value.
    TweenHandle& loops(int count, Loop type = Loop::Restart);
    // The given target is an offset from the start value.
    TweenHandle& relative();
    // The duration given is a speed in the property's units (or degrees) per second; the
    // duration becomes the distance from the start value over that speed.
    TweenHandle& speed_based();
    // Runs on real time: the time scale does not slow or stop it.
    TweenHandle& unscaled();
    // Called once, when the tween reaches its end (not when it is killed or loses its target).
    TweenHandle& on_complete(std::function<void()> fn);

    // Ends the tween; with complete, first jumps to its end value and calls on_complete.
    void kill(bool complete = false);

private:
    friend class Tweens;
    TweenHandle(std::weak_ptr<Tweens*> owner, std::uint64_t id)
        : owner_(std::move(owner)), id_(id) {}
    Tween* record() const;

    std::weak_ptr<Tweens*> owner_;
    std::uint64_t id_ = 0;
};

// co_await handle, inside a routine: the routine goes on when the tween completes, right where
// its completion callback would run (in the tween phase; the awaiter takes the tween's
// on_complete). An empty handle goes on at once. A tween that never completes (killed, or its
// target gone) leaves the routine waiting until its owner ends it.
struct TweenAwait {
    TweenHandle tween;
    bool await_ready() const { return !tween; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};
inline TweenAwait operator co_await(TweenHandle tween) { return TweenAwait{std::move(tween)}; }

}  // namespace nestling
