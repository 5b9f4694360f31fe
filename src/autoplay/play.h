#pragma once
// A player's play of a scene, written as a C++20 coroutine that a child would follow:
//
//     Play MenuPlayer::play(Child& child) {
//         co_await child.until([&] { return child.sees("Play"); }, 5.0f, "the Play button");
//         co_await child.tap("Play");
//     }
//
// A Play starts when it is awaited (or begun by the demo) and runs until its first wait for
// ticks; awaiting another Play runs that one to its end first. Plays run on the demo's ticks,
// never inside the engine's.
#include <coroutine>
#include <exception>
#include <utility>

namespace nestling::autoplay {

class Play {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the Play that awaits this one, if any

        Play get_return_object() { return Play(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Resume {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                const std::coroutine_handle<> next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        // At its end a Play hands back to the one that awaited it.
        Resume final_suspend() noexcept { return {}; }
        void return_void() {}
        // Players have no exceptions; one escaping is a programming fault.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Play() = default;
    Play(Play&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Play& operator=(Play&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;
    // Ending a Play ends the Plays it is awaiting.
    ~Play() {
        if (h_) h_.destroy();
    }

    // Runs a top-level Play up to its first wait.
    void begin() {
        if (h_ && !h_.done()) h_.resume();
    }
    bool done() const { return !h_ || h_.done(); }

    // Awaiting a Play runs it to its end.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        h_.promise().continuation = awaiting;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    explicit Play(Handle h) : h_(h) {}
    Handle h_;
};

}  // namespace nestling::autoplay
