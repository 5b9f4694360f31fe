#pragma once
// Test helper: a behaviour that writes each trigger event it hears into a shared log, as
// "<own object> enter|stay|exit <other object>".
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace nestling::testing {

using EventLog = std::vector<std::string>;

class TriggerLog : public Cloneable<TriggerLog, Behaviour> {
public:
    explicit TriggerLog(EventLog& log) : log_(log) {}

    // Runs after the event is logged, inside the handler.
    std::function<void(Collider& other)> on_enter;

    void on_trigger_enter(Collider& other) override {
        write("enter", other);
        if (on_enter) on_enter(other);
    }
    void on_trigger_stay(Collider& other) override { write("stay", other); }
    void on_trigger_exit(Collider& other) override { write("exit", other); }

private:
    void write(const char* what, Collider& other) {
        log_.push_back(object().name + " " + what + " " + other.object().name);
    }
    EventLog& log_;
};

}  // namespace nestling::testing
