#pragma once
// Game logic attached to an object. The engine calls, in this order of a life:
//   awake        once, when the object is first active in a live scene (or at once when added
//                to such an object);
//   on_enable    each time the behaviour becomes enabled on an object active in the hierarchy;
//   start        once, at the beginning of the first tick on which it is active and enabled
//                (a behaviour added during a tick starts on the next one);
//   update       every tick while active and enabled, after the trigger handlers;
//   on_disable   when it stops being active and enabled (also on destroy and scene unload);
//   on_destroy   once, when it or its object is destroyed, or its scene unloaded.
// Pointer handlers run on the object whose collider or widget was pressed; trigger handlers on
// both objects of an overlapping pair.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/timing/routine.h"

namespace nestling {

class Collider;

struct PointerEvent {
    Vec2 screen;  // canvas units: (0, 0) bottom left, (1280, 800) top right
    Vec3 world;   // the screen point on the camera plane (z = 0)
    Vec2 delta;   // screen movement since the last event, canvas units
};

class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    // Doing nothing, the base notes that this behaviour does not update, and the engine stops
    // calling it (most behaviours only answer events). So an override must not call it.
    virtual void update() { updates_ = false; }
    virtual void on_disable() {}
    virtual void on_destroy() {}

    virtual void on_pointer_down(const PointerEvent&) {}
    virtual void on_drag(const PointerEvent&) {}
    virtual void on_pointer_up(const PointerEvent&) {}
    // Whether this behaviour takes pointer events, so that its collider can be pressed.
    virtual bool wants_pointer() const { return false; }

    virtual void on_trigger_enter(Collider&) {}
    // Doing nothing, the base notes that this behaviour does not handle stays, and they are no
    // longer sent to it (an overlap stays every tick). So an override must not call it.
    virtual void on_trigger_stay(Collider&) { hears_stays_ = false; }
    virtual void on_trigger_exit(Collider&) {}
    bool hears_stays() const { return hears_stays_; }

    Behaviour* as_behaviour() final { return this; }

    void set_enabled(bool on) override;

    // Timed sequences and delayed calls owned by this behaviour.
    void start_routine(Routine r);
    void stop_all_routines();
    void invoke_after(float seconds, std::function<void()> fn);
    void cancel_invokes();

    // Named handlers that animation events call ("LoadMe", "StartScene").
    void bind_event(std::string name, std::function<void()> fn) {
        events_.emplace_back(std::move(name), std::move(fn));
    }
    // Calls the handler bound to `name`; false when there is none.
    bool fire_event(const std::string& name);

    bool started() const { return started_; }

private:
    friend class Engine;
    bool awoken_ = false;
    bool started_ = false;
    bool live_enabled_ = false;    // on_enable has run without a matching on_disable
    bool awaiting_start_ = false;  // in the engine's list of behaviours that may start
    bool hears_stays_ = true;
    bool updates_ = true;
    std::uint64_t order_ = 0;  // of attaching to the engine, from 1
    std::vector<std::pair<std::string, std::function<void()>>> events_;
};

}  // namespace nestling
