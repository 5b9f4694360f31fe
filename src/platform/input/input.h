#pragma once
// The one pointer (mouse or first finger) and the back key.
//
// Raw events are queued by the backend or the test harness and handled in the pointer phase of
// the next tick, in order. A press goes to the topmost interactive thing under it by draw order:
// an interface button, an interface object with a pointer-taking behaviour, or an object with a
// collider and a pointer-taking behaviour. An interface image that takes hits but has no handler
// blocks what lies under it. The pressed thing keeps the pointer until release, even off its
// collider or off screen; it gets a drag event on every motion. If it loses its collider or
// behaviour mid-drag, no release is delivered. A button clicks when released over itself: it is
// selected first, then its listeners run. A press inside a scroll view that turns into a drag of
// more than kScrollSlop moves the scroll view's content instead (unless a behaviour has it).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace nestling {

class Engine;
class Object;
class Button;
class ScrollView;

// Whether the point (world units) on `o` lies inside the viewport of every scroll view around
// it, up to a layer drawn free of their clip: what a scroll view clips away is neither drawn
// nor pressed.
bool shown_through_scroll_views(const Object& o, Vec2 world);

// What a press at a point would reach.
struct PointerTarget {
    Object* object = nullptr;      // the object whose handler takes it; nullptr for nothing
    Button* button = nullptr;      // set when it is a button
    ScrollView* scroll = nullptr;  // the scroll view around it, if any
    bool from_collider = false;    // found through a collider (not an interface rectangle)
};

class Input {
public:
    static constexpr float kScrollSlop = 12.0f;  // canvas units

    explicit Input(Engine& engine);

    // Raw events in screen (canvas) units, (0, 0) bottom left, 1280 x 800.
    void press(Vec2 screen);
    void move(Vec2 screen);
    void release(Vec2 screen);
    void back();

    // The pointer phase of a tick.
    void dispatch();
    // `o` is going away: drop the capture if it holds it.
    void forget(const Object& o);

    // Polling, for the tick being run.
    Vec2 position() const { return position_; }
    Vec3 world_position() const;
    bool held() const { return held_; }
    bool went_down() const { return went_down_; }
    bool went_up() const { return went_up_; }
    bool back_pressed() const { return back_pressed_; }

    // The currently selected interface object (the last button clicked).
    Object* selected() const { return selected_.get(); }
    void set_selected(Object* o);
    // The object holding the pointer, if any.
    Object* captured() const { return capture_.get(); }

    PointerTarget target_at(Vec2 screen);

private:
    enum class Kind { Press, Move, Release, Back };
    struct Event {
        Kind kind;
        Vec2 screen;
    };
    void handle(const Event& e);
    void on_press(Vec2 s);
    void on_move(Vec2 s);
    void on_release(Vec2 s);
    PointerEvent make_event(Vec2 s) const;
    // The behaviours that took the press and can still take events; empty when the capture lost
    // them or its collider (then the capture is dropped).
    std::vector<Behaviour*> live_handlers();
    void drop_capture();
    void scroll_by(Vec2 delta);

    Engine& engine_;
    std::vector<Event> queue_;
    Vec2 position_{};
    Vec2 press_position_{};
    bool held_ = false, went_down_ = false, went_up_ = false, back_pressed_ = false;

    Ref<Object> capture_;
    std::vector<Ref<Behaviour>> capture_handlers_;
    Ref<Component> capture_button_;
    Ref<Component> capture_scroll_;
    bool capture_from_collider_ = false;
    bool scrolling_ = false;
    Ref<Object> selected_;
};

}  // namespace nestling
