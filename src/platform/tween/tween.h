#pragma once
// One tween as the engine keeps it: what it animates, how, and where it is in its time. The
// game holds TweenHandles, never these records; the engine keeps them in a flat vector in order
// of creation.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/tween/ease.h"
#include "platform/tween/shake.h"
#include "platform/tween/tween_property.h"

namespace nestling {

class Object;
class Component;

// How a tween repeats: Restart plays every loop from the start value to the target; Yoyo
// plays every second loop backwards along the same eased curve.
enum class Loop : std::uint8_t { Restart, Yoyo };

// The shape of the motion between the start value and the target.
enum class TweenMotion : std::uint8_t {
    Straight,  // each channel from start to target along the easing curve
    Jump,      // a straight move plus arcs in y
    Shake,     // swings about the start value
};

struct Tween {
    std::uint64_t id = 0;

    // The target. A tween belongs to its object; the component is the one animated (a colour
    // or fill), or null.
    Object* object = nullptr;
    std::weak_ptr<Object> object_life;
    Component* component = nullptr;
    std::weak_ptr<Component> component_life;

    TweenProperty property = TweenProperty::LocalPosition;
    TweenAxis axis = TweenAxis::All;
    TweenMotion motion = TweenMotion::Straight;
    // Before the start: `to` is the target as given (a delta when relative). From the start:
    // the start value and the absolute target.
    TweenValue from{};
    TweenValue to{};

    // Seconds per loop; for a speed-based tween, units per second until the start turns it into
    // a duration.
    float duration = 0.0f;
    float delay = 0.0f;    // seconds still to wait before the start
    float elapsed = 0.0f;  // seconds into the current loop
    int loops_done = 0;
    int loops = 1;  // -1: forever
    Loop loop = Loop::Restart;
    Ease ease = kDefaultEase;
    bool relative = false;
    bool speed_based = false;
    bool unscaled = false;  // runs on real time, ignoring the time scale
    bool started = false;
    bool paused = false;
    bool dead = false;
    // Seconds this tween may still use in the running advance() (see Tweens::advance).
    float budget = 0.0f;

    float jump_height = 0.0f;
    int jumps = 1;
    ShakeSettings shake;
    std::vector<Vec2> shake_path;  // made at the start

    std::function<void()> on_complete;
};

}  // namespace nestling
