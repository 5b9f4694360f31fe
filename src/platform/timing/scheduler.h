#pragma once
// Runs timed sequences and delayed calls in the sequence phase of each tick.
//
// Ownership: every entry belongs to a component (its owner). An entry ends, before its next
// step, when the owner is destroyed, when the owner's object is deactivated, when the owner calls
// stop_all (routines only) or cancel_invokes (delayed calls only), and with its scene. Disabling
// the owning behaviour does not end it. A routine awaited by another has the same owner, so the
// two end together.
//
// A held routine (awaiting a tween or another routine) is not resumed by the clock but by
// resume_held(), from wherever the thing it awaits ends; a held routine whose tween never
// completes (killed, or its target gone) stays held until its owner ends it.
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
    // Used by the awaiters of a routine and of a tween: the routine waits for resume_held(id).
    void hold(Routine::Handle h);
    void resume_held(std::uint64_t id);
    // Starts `callee` under the owner of `caller` (the routine running now). True when the
    // caller is to suspend until the callee ends; false when the callee has already ended and
    // the caller goes on.
    bool call(Routine::Handle caller, Routine callee);

private:
    struct Entry {
        std::weak_ptr<Component> owner;
        const Component* owner_key = nullptr;
        Routine::Handle routine;     // set for a routine
        std::function<void()> call;  // set for a delayed call
        double wake_at = 0.0;
        bool realtime = false;
        std::uint64_t not_before_tick = 0;
        bool dead = false;
    };
    bool due(const Entry& e) const;
    bool running(Routine::Handle h) const;
    void kill(Entry& e);
    // Adds a routine entry and runs it up to its first suspension; its index.
    std::size_t launch(const std::weak_ptr<Component>& owner, const Component* key,
                       Routine::Handle h);
    // Resumes the routine of entry i up to its next suspension, and hands control back to its
    // caller when it ends.
    void step(std::size_t i);
    std::size_t index_of(std::uint64_t id) const;  // entries_.size() when there is none
    void compact();

    const Time& time_;
    std::vector<Entry> entries_;
    std::uint64_t next_id_ = 1;
    // The routines being resumed right now, innermost last (a routine that awaits another runs
    // it from inside its own step). None can be destroyed from inside itself, so a stop from
    // within marks it and the one who resumed it destroys it when it suspends.
    std::vector<Routine::Handle> running_;
};

}  // namespace nestling
