/*
 * Keeps routines and delayed calls in one list and advances them by tick and clock. A routine
 * takes its first step inside start(). After that, run_due() steps it when its wait is over, or
 * resume_held() does when the thing it awaited ends. Wait times and the held flag live in the
 * coroutine's promise, while a delayed call keeps its time in its entry. Stopping only marks
 * entries dead, and run_due() erases them once its pass is over, so an index stays good while
 * steps nest.
 */
#include "platform/timing/scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/time.h"

namespace nestling {
namespace {
// Waits are compared with this slack so that a wait of exactly n ticks ends on the n-th tick:
// 0.1f is 0.1 + 1.5e-9 and the summed clock drifts in its last bits, while a tick is 16.7 ms.
constexpr double kSlack = 1e-5;
}  // namespace

void Wait::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->arm(h, seconds, realtime);
}

bool RoutineCall::await_suspend(Routine::Handle caller) {
    Scheduler* s = caller.promise().scheduler;
    return s->call(caller, std::move(callee));
}

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (e.routine) e.routine.destroy();
}

void Scheduler::arm(Routine::Handle h, float seconds, bool realtime) {
    auto& p = h.promise();
    p.realtime = realtime;
    // With the clock at 2.0 on tick 120, a wait of 0.5 gives wake_at 2.5 and not_before_tick 121.
    // The tick bound is what makes a wait of 0 yield instead of resuming in the same pass.
    p.wake_at =
        (realtime ? time_.real_clock() : time_.scaled_clock()) + static_cast<double>(seconds);
    p.not_before_tick = time_.tick_count() + 1;
}

void Scheduler::hold(Routine::Handle h) { h.promise().held = true; }

bool Scheduler::running(Routine::Handle h) const {
    return std::find(running_.begin(), running_.end(), h) != running_.end();
}

std::size_t Scheduler::launch(const std::weak_ptr<Component>& owner, const Component* key,
                              Routine::Handle h) {
    auto& p = h.promise();
    p.scheduler = this;
    p.id = next_id_++;
    entries_.push_back(Entry{owner, key, h, {}, 0.0, false, 0, false});
    const std::size_t index = entries_.size() - 1;
    step(index);
    return index;
}

void Scheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (h) launch(owner.weak_from_this(), &owner, h);
}

bool Scheduler::call(Routine::Handle caller, Routine callee) {
    Routine::Handle h = callee.release();
    if (!h) return false;  // nothing to await
    const std::uint64_t caller_id = caller.promise().id;
    const std::size_t at = index_of(caller_id);
    if (at == entries_.size()) {  // a caller already stopped: it waits for nothing, for good
        h.destroy();
        return true;
    }
    const std::weak_ptr<Component> owner = entries_[at].owner;  // launch() grows entries_
    const std::size_t callee_at = launch(owner, entries_[at].owner_key, h);
    // The callee may have stopped its caller (stop_all_routines): then the caller stays
    // suspended and whoever resumed it destroys it.
    if (index_of(caller_id) == entries_.size()) return true;
    if (entries_[callee_at].dead) return false;  // it ended before its first suspension
    // Set only after the first step, so a callee that ends during launch() finds caller 0 and does
    // not resume a caller that has not suspended yet; returning false lets that caller go on
    // instead.
    entries_[callee_at].routine.promise().caller = caller_id;
    caller.promise().held = true;
    return true;
}

// Takes an id, not a handle: ids are not reused, so a late call for a routine that has been
// stopped or has ended finds no entry and does nothing.
void Scheduler::resume_held(std::uint64_t id) {
    const std::size_t i = index_of(id);
    if (i == entries_.size()) return;
    Entry& e = entries_[i];
    if (e.owner.expired()) {
        kill(e);
        return;
    }
    if (!e.routine.promise().held) return;
    // Cleared before the step, because the routine may await something else during it and be held
    // again.
    e.routine.promise().held = false;
    step(i);
}

void Scheduler::step(std::size_t i) {
    const Routine::Handle h = entries_[i].routine;
    running_.push_back(h);
    h.resume();
    running_.pop_back();
    Entry& e = entries_[i];  // entries_ may have grown during the step
    if (!h.done() && !e.dead) return;
    // Read before destroy(), since the promise lies in the coroutine frame. A routine that was
    // stopped hands nothing back, even if it ran to its end.
    const std::uint64_t caller = h.done() && !e.dead ? h.promise().caller : 0;
    h.destroy();
    e.routine = {};
    e.dead = true;
    if (caller) resume_held(caller);
}

std::size_t Scheduler::index_of(std::uint64_t id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].dead && entries_[i].routine && entries_[i].routine.promise().id == id)
            return i;
    return entries_.size();
}

void Scheduler::invoke_after(Component& owner, float seconds, std::function<void()> fn) {
    entries_.push_back(Entry{owner.weak_from_this(),
                             &owner,
                             {},
                             std::move(fn),
                             time_.scaled_clock() + static_cast<double>(seconds),
                             false,
                             time_.tick_count() + 1,
                             false});
}

void Scheduler::kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    e.call = nullptr;
    // A running routine keeps its handle here; step() destroys it once control returns there.
    if (e.routine && !running(e.routine)) {
        e.routine.destroy();
        e.routine = {};
    }
}

void Scheduler::stop_routines(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner_key == &owner && e.routine) kill(e);
}

void Scheduler::cancel_invokes(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner_key == &owner && !e.routine) kill(e);
}

void Scheduler::forget(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner_key == &owner) kill(e);
}

bool Scheduler::due(const Entry& e) const {
    if (e.routine) {
        const auto& p = e.routine.promise();
        if (p.held || time_.tick_count() < p.not_before_tick) return false;
        const double now = p.realtime ? time_.real_clock() : time_.scaled_clock();
        // With ticks of 1/60 s, wait(0.1f) from clock 0 wakes at about 0.1000000015. On tick 6 the
        // clock is near 0.1, and the slack makes it due then rather than on tick 7.
        return now + kSlack >= p.wake_at;
    }
    if (time_.tick_count() < e.not_before_tick) return false;
    return time_.scaled_clock() + kSlack >= e.wake_at;
}

void Scheduler::run_due() {
    // Entries added during the pass land at n or beyond, so they are left for a later one.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].dead) continue;
        if (entries_[i].owner.expired()) {
            kill(entries_[i]);
            continue;
        }
        if (!due(entries_[i])) continue;
        if (entries_[i].routine) {
            step(i);
        } else {
            // Moved out and marked dead first: fn may schedule more work and reallocate entries_,
            // or cancel its owner's calls while it runs.
            std::function<void()> fn = std::move(entries_[i].call);
            entries_[i].dead = true;
            if (fn) fn();
        }
    }
    compact();
}

void Scheduler::compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

std::size_t Scheduler::pending() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

}  // namespace nestling
