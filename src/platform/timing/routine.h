#pragma once
// Timed sequences as C++20 coroutines. A behaviour writes
//
//     Routine Counter::run() {
//         for (;;) { refresh(); co_await wait(0.01f); }
//     }
//     ... start_routine(run());
//
// and the scheduler resumes it in the sequence phase of a later tick. A routine runs at once up
// to its first co_await. It never resumes after its owner is gone (see Scheduler).
//
// A routine may also await another routine, which runs under the same owner and hands control
// back when it ends, as a call would:
//
//     Routine Bath::towel_step() { co_await bring_towel(); co_await wipe(); }
//
// and a tween (platform/tween/tween_handle.h), resuming in the tween phase where the tween's
// completion callback would run:
//
//     co_await tweens.move_local(towel, home, 0.4f).ease(Ease::Linear);
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace nestling {

class Scheduler;

class Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint64_t id = 0;   // the scheduler's name for it, unique for the run
        double wake_at = 0.0;   // seconds on the chosen clock
        bool realtime = false;  // wait on the unscaled clock
        std::uint64_t not_before_tick = 0;
        bool held = false;         // awaiting a tween or a routine, not the clock
        std::uint64_t caller = 0;  // the routine to resume when this one ends (0: none)

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Game code has no exceptions; one escaping a sequence is a programming fault.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

// co_await routine: runs it under the awaiting routine's owner, resuming the awaiting one when
// it ends (at once, if it ends before its first suspension).
struct RoutineCall {
    Routine callee;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle caller);
    void await_resume() const noexcept {}
};
inline RoutineCall operator co_await(Routine&& callee) { return RoutineCall{std::move(callee)}; }

// co_await wait(s): resume once s seconds of scaled time have passed, on a later tick (a wait of
// 0, or shorter than a tick, resumes on the next tick). Time scale 0 holds it.
struct Wait {
    float seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline Wait wait(float seconds) { return {seconds, false}; }
// The same on the real clock, which time scale does not touch.
inline Wait wait_realtime(float seconds) { return {seconds, true}; }
// Resume on the next tick.
inline Wait next_tick() { return {0.0f, false}; }

}  // namespace nestling
