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

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (e.routine) e.routine.destroy();
}

void Scheduler::arm(Routine::Handle h, float seconds, bool realtime) {
    auto& p = h.promise();
    p.realtime = realtime;
    p.wake_at = (realtime ? time_.real_clock() : time_.scaled_clock()) + static_cast<double>(seconds);
    p.not_before_tick = time_.tick_count() + 1;
}

void Scheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return;
    h.promise().scheduler = this;
    entries_.push_back(Entry{owner.weak_from_this(), &owner, h, {}, 0.0, false, 0, false});
    const std::size_t index = entries_.size() - 1;
    const Routine::Handle outer = running_;
    running_ = h;
    h.resume();
    running_ = outer;
    Entry& e = entries_[index];
    if (h.done() || e.dead) {
        h.destroy();
        e.routine = {};
        e.dead = true;
    }
}

void Scheduler::invoke_after(Component& owner, float seconds, std::function<void()> fn) {
    entries_.push_back(Entry{owner.weak_from_this(), &owner, {}, std::move(fn),
                             time_.scaled_clock() + static_cast<double>(seconds), false,
                             time_.tick_count() + 1, false});
}

void Scheduler::kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    e.call = nullptr;
    if (e.routine && e.routine != running_) {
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
        if (time_.tick_count() < p.not_before_tick) return false;
        const double now = p.realtime ? time_.real_clock() : time_.scaled_clock();
        return now + kSlack >= p.wake_at;
    }
    if (time_.tick_count() < e.not_before_tick) return false;
    return time_.scaled_clock() + kSlack >= e.wake_at;
}

void Scheduler::run_due() {
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].dead) continue;
        if (entries_[i].owner.expired()) {
            kill(entries_[i]);
            continue;
        }
        if (!due(entries_[i])) continue;
        if (entries_[i].routine) {
            const Routine::Handle h = entries_[i].routine;
            running_ = h;
            h.resume();
            running_ = {};
            Entry& e = entries_[i];  // entries_ may have grown during the step
            if (h.done() || e.dead) {
                h.destroy();
                e.routine = {};
                e.dead = true;
            }
        } else {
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
