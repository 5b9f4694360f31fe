/*
 * Turns a handle's calls into changes on the engine's record. Each call looks the record up afresh
 * by id, because the vector holding the records may move them; the pointer must not be kept past
 * the call.
 */
#include "platform/tween/tween_handle.h"

#include "platform/timing/scheduler.h"
#include "platform/tween/tweens.h"

namespace nestling {

Tween* TweenHandle::record() const {
    // The lock fails once the Tweens object and its anchor are gone, so a handle may outlive the
    // engine's list.
    auto owner = owner_.lock();
    return owner ? (*owner)->find(id_) : nullptr;
}

TweenHandle& TweenHandle::delay(float seconds) {
    if (Tween* t = record(); t && !t->started) t->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::ease(Ease curve) {
    if (Tween* t = record()) t->ease = curve;
    return *this;
}

TweenHandle& TweenHandle::loops(int count, Loop type) {
    if (Tween* t = record()) {
        // A count of 0 plays once, like 1.
        t->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        t->loop = type;
    }
    return *this;
}

TweenHandle& TweenHandle::relative() {
    if (Tween* t = record(); t && !t->started) t->relative = true;
    return *this;
}

TweenHandle& TweenHandle::speed_based() {
    if (Tween* t = record(); t && !t->started) t->speed_based = true;
    return *this;
}

TweenHandle& TweenHandle::unscaled() {
    if (Tween* t = record()) t->unscaled = true;
    return *this;
}

TweenHandle& TweenHandle::on_complete(std::function<void()> fn) {
    if (Tween* t = record()) t->on_complete = std::move(fn);
    return *this;
}

void TweenAwait::await_suspend(Routine::Handle routine) {
    Scheduler* scheduler = routine.promise().scheduler;
    const std::uint64_t id = routine.promise().id;
    scheduler->hold(routine);
    // Replaces a callback set earlier on this tween. It carries the routine's id, by which the
    // scheduler finds the held routine.
    tween.on_complete([scheduler, id] { scheduler->resume_held(id); });
}

void TweenHandle::kill(bool complete) {
    auto owner = owner_.lock();
    if (owner) (*owner)->kill(id_, complete);
}

}  // namespace nestling
