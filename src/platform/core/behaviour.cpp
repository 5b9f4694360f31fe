/*
 * Hands a behaviour's requests to its engine: a change of enabled wakes it or puts it to sleep,
 * and timed work goes to the scheduler under its name.
 */
#include "platform/core/behaviour.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace nestling {

void Behaviour::set_enabled(bool on) {
    if (enabled() == on) return;
    Component::set_enabled(on);
    Engine& e = engine();
    // The flag is already stored, since wake_behaviour() reads it before on_enable.
    if (!object().active_in_hierarchy() || !e.is_live(object())) return;
    if (on)
        e.wake_behaviour(*this);
    else
        e.sleep_behaviour(*this);
}

void Behaviour::start_routine(Routine r) { engine().scheduler().start(*this, std::move(r)); }
void Behaviour::stop_all_routines() { engine().scheduler().stop_routines(*this); }
void Behaviour::invoke_after(float seconds, std::function<void()> fn) {
    engine().scheduler().invoke_after(*this, seconds, std::move(fn));
}
void Behaviour::cancel_invokes() { engine().scheduler().cancel_invokes(*this); }

bool Behaviour::fire_event(const std::string& name) {
    // When a name is bound twice, the earlier binding answers.
    for (auto& [n, fn] : events_)
        if (n == name) {
            fn();
            return true;
        }
    return false;
}

}  // namespace nestling
