#pragma once
// Runs timed sequences and delayed calls in the sequence phase of each tick.
//
// Ownership: every entry belongs to a component (its owner). An entry ends, before its next
// step, when the owner is destroyed, when the owner's object is deactivated, when the owner calls
// stop_all (routines only) or cancel_invokes (delayed calls only), and with its scene. Disabling
// the owning behaviour does not end it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/timing/routine.h"

namespace nestling {

class Component;
class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first co_await, then keeps it.
    void start(Component& owner, Routine routine);
    // Calls fn once `seconds` of scaled time from now (on a later tick).
    void invoke_after(Component& owner, float seconds, std::function<void()> fn);

    void stop_routines(const Component& owner);
    void cancel_invokes(const Component& owner);
    // Both, for an owner that is going away or whose object was deactivated.
    void forget(const Component& owner);

    // The sequence phase: resumes each due routine and fires each due call, in the order they
    // were scheduled. Work scheduled during the phase waits for a later tick.
    void run_due();

    std::size_t pending() const;

    // Used by the Wait awaiter.
    void arm(Routine::Handle h, float seconds, bool realtime);

private:
    struct Entry {
        std::weak_ptr<Component> owner;
        const Component* owner_key = nullptr;
        Routine::Handle routine;          // set for a routine
        std::function<void()> call;       // set for a delayed call
        double wake_at = 0.0;
        bool realtime = false;
        std::uint64_t not_before_tick = 0;
        bool dead = false;
    };
    bool due(const Entry& e) const;
    void kill(Entry& e);
    void compact();

    const Time& time_;
    std::vector<Entry> entries_;
    // The routine being resumed right now: it cannot be destroyed from inside itself, so a
    // stop from within marks it and run_due destroys it when it suspends.
    Routine::Handle running_{};
};

}  // namespace nestling
