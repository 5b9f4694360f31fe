/*
 * Turns queued pointer and back events into button clicks, scrolling and pointer callbacks on
 * behaviours. dispatch() replays the queue in order: a press finds its target once through
 * target_at() and captures it, and later moves go to that capture, whatever lies under the pointer
 * by then. Captured things are held as refs and looked up again at each use, since they may be
 * gone or disabled between events. The went_down_, went_up_ and back_pressed_ flags describe the
 * latest dispatch only.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <optional>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/draw_order.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

// The object's behaviours that take pointer events now.
std::vector<Behaviour*> pointer_handlers(const Object& o) {
    std::vector<Behaviour*> out;
    for (auto& c : o.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            if (b->enabled() && !b->destroy_pending() && b->wants_pointer()) out.push_back(b);
    return out;
}

bool takes_pointer(const Object& o) { return !pointer_handlers(o).empty(); }

// A rectangle scaled to nothing (a pop-up shrunk away) covers no point.
bool rect_contains(const Object& o, Vec2 world) {
    const Affine2 to_world = o.transform.local_to_world();
    if (to_world.determinant() == 0.0f) return false;
    return o.transform.local_rect().contains(to_world.inverse().apply(world));
}

// The draw key of an object for hits: its own first drawable, else its nearest ancestor's.
std::optional<DrawKey> key_of(const Object& o, const std::vector<DrawItem>& list) {
    for (const Object* p = &o; p; p = p->parent())
        for (const auto& it : list)
            if (it.object == p) return DrawKey{it.sorting_order, it.z, it.sequence};
    return std::nullopt;
}

}  // namespace

// Every scroll view above the object must contain the point, up to the first canvas that is not
// clipped by scroll views, which ends the walk. A view does not clip its own object.
bool shown_through_scroll_views(const Object& o, Vec2 world) {
    for (const Object* p = &o; p; p = p->parent()) {
        if (auto* sv = p->get<ScrollView>(); sv && p != &o && !rect_contains(*p, world))
            return false;
        if (auto* c = p->get<Canvas>(); c && !c->clipped_by_scroll_views) return true;
    }
    return true;
}

Input::Input(Engine& engine) : engine_(engine) {}

void Input::press(Vec2 s) { queue_.push_back({Kind::Press, s}); }
void Input::move(Vec2 s) { queue_.push_back({Kind::Move, s}); }
void Input::release(Vec2 s) { queue_.push_back({Kind::Release, s}); }
void Input::back() { queue_.push_back({Kind::Back, {}}); }

Vec3 Input::world_position() const {
    const Vec2 w = main_view(engine_).screen_to_world(position_);
    return {w.x, w.y, 0.0f};
}

void Input::set_selected(Object* o) { selected_ = o ? o->ref() : Ref<Object>(); }

void Input::dispatch() {
    // A press and a release queued together leave both flags set after the same dispatch.
    went_down_ = went_up_ = back_pressed_ = false;
    // Handlers may queue nothing here (events come from outside), but take the queue first so a
    // handler that loads a scene cannot disturb the loop.
    auto events = std::move(queue_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    queue_.clear();
    for (const Event& e : events) handle(e);
}

void Input::handle(const Event& e) {
    switch (e.kind) {
        case Kind::Press:
            on_press(e.screen);
            break;
        case Kind::Move:
            on_move(e.screen);
            break;
        case Kind::Release:
            on_release(e.screen);
            break;
        case Kind::Back:
            back_pressed_ = true;
            break;
    }
}

// Finds the topmost raycast image and then lets a collider win only if its draw key is higher. An
// image that wins without any handler above it still blocks the colliders behind it: the result is
// then empty.
PointerTarget Input::target_at(Vec2 s) {
    const Vec2 w = main_view(engine_).screen_to_world(s);
    std::vector<DrawItem> list;
    build_draw_list(engine_, list);

    std::optional<DrawKey> best_key;
    Object* best = nullptr;
    bool best_collider = false;
    // Walks from the last drawn item back, so the first image hit is the one on top.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        auto* img = dynamic_cast<Image*>(it->drawable);
        if (!img || !img->raycast_target || !rect_contains(*it->object, w)) continue;
        if (!shown_through_scroll_views(*it->object, w)) continue;
        best_key = DrawKey{it->sorting_order, it->z, it->sequence};
        best = it->object;
        break;
    }
    for (Collider* c : engine_.physics().colliders_at(w, ~0u)) {
        Object& o = c->object();
        if (!takes_pointer(o)) continue;
        // A collider with nothing drawn on itself or its ancestors is ranked at sorting order 0
        // and its own depth.
        const DrawKey k = key_of(o, list).value_or(DrawKey{0, o.transform.position().z, -1});
        if (!best_key || *best_key < k) {
            best_key = k;
            best = &o;
            best_collider = true;
        }
    }

    PointerTarget t;
    if (!best) return t;
    if (best_collider) {
        t.object = best;
        t.from_collider = true;
        return t;
    }
    // Interface: the nearest handler up the hierarchy takes it; a scroll view above it may take
    // the drag. A greyed button blocks.
    bool resolved = false;
    for (Object* o = best; o; o = o->parent()) {
        if (!resolved) {
            if (auto* b = o->get<Button>(); b && b->enabled()) {
                // Set even for a greyed button, so no handler further up receives the press; the
                // climb goes on only to look for a scroll view.
                resolved = true;
                if (b->interactable) {
                    t.object = o;
                    t.button = b;
                }
            } else if (takes_pointer(*o)) {
                resolved = true;
                t.object = o;
            }
        }
        // The nearest enabled view wins, so of two nested views the inner one scrolls.
        if (auto* sv = o->get<ScrollView>(); sv && sv->enabled() && !t.scroll) t.scroll = sv;
        // Checked last, so a handler or scroll view on the canvas object itself still counts.
        if (o->get<Canvas>()) break;
    }
    return t;
}

// The delta is measured from position_, so callers must make the event before they store the new
// position.
PointerEvent Input::make_event(Vec2 s) const {
    const Vec2 w = main_view(engine_).screen_to_world(s);
    return {s, {w.x, w.y, 0.0f}, s - position_};
}

// Filters the handlers captured at the press down to those that can still take an event. The
// result is empty once the object is inactive or going away, or when a collider capture has lost
// its collider.
std::vector<Behaviour*> Input::live_handlers() {
    std::vector<Behaviour*> out;
    Object* o = capture_.get();
    if (!o || o->destroy_pending() || !o->active_in_hierarchy()) return out;
    if (capture_from_collider_) {
        Collider* c = o->get<Collider>();
        if (!c || !c->enabled()) return out;
    }
    for (auto& r : capture_handlers_)
        if (Behaviour* b = r.get(); b && b->enabled() && !b->destroy_pending()) out.push_back(b);
    return out;
}

void Input::drop_capture() {
    // The refs are typed as Component but are only ever filled from a Button and a ScrollView,
    // which is what makes these casts valid. The flags must be cleared before the refs are reset.
    if (auto* b = static_cast<Button*>(capture_button_.get())) b->pressed = false;
    if (auto* sv = static_cast<ScrollView*>(capture_scroll_.get())) sv->dragging = false;
    capture_.reset();
    capture_handlers_.clear();
    capture_button_.reset();
    capture_scroll_.reset();
    capture_from_collider_ = false;
    scrolling_ = false;
}

void Input::on_press(Vec2 s) {
    if (held_) on_release(position_);  // a lost release: close the old press first
    const PointerEvent ev = make_event(s);
    position_ = press_position_ = s;
    held_ = true;
    went_down_ = true;

    const PointerTarget t = target_at(s);
    capture_ = t.object ? t.object->ref() : Ref<Object>();
    capture_button_ = t.button ? t.button->ref<Component>() : Ref<Component>();
    capture_scroll_ = t.scroll ? t.scroll->ref<Component>() : Ref<Component>();
    capture_from_collider_ = t.from_collider;
    scrolling_ = false;
    // Pressing anything but a usable button clears the selection; pressing another button leaves
    // it until that button is clicked.
    if (!t.button) selected_.reset();
    if (t.button) {
        t.button->pressed = true;
        return;
    }
    // The scroll view stays captured here, so dragging over an empty or greyed part still scrolls.
    if (!t.object) return;
    // The set is fixed at the press: a behaviour enabled during the drag does not join it.
    for (Behaviour* b : pointer_handlers(*t.object))
        capture_handlers_.push_back(b->ref<Behaviour>());
    for (Behaviour* b : live_handlers()) b->on_pointer_down(ev);
}

void Input::on_move(Vec2 s) {
    const PointerEvent ev = make_event(s);
    position_ = s;
    if (!held_) return;
    // A captured behaviour keeps its drags to itself, even inside a scroll view.
    const bool behaviour_target = capture_ && !capture_button_;
    if (!behaviour_target && capture_scroll_) {
        const Vec2 d = s - press_position_;
        // Compares squared lengths, measured from the press point. Until the slop is passed the
        // gesture can still end as a click.
        if (!scrolling_ && d.x * d.x + d.y * d.y > kScrollSlop * kScrollSlop) {
            scrolling_ = true;
            if (auto* sv = static_cast<ScrollView*>(capture_scroll_.get())) sv->dragging = true;
            if (auto* b = static_cast<Button*>(capture_button_.get())) b->pressed = false;
            // Once scrolling starts the button is let go for good, so releasing over it does not
            // click.
            capture_button_.reset();
            capture_.reset();
        }
        // Scrolls by this move alone; the distance used up within the slop is not made up.
        if (scrolling_) scroll_by(ev.delta);
        return;
    }
    if (!behaviour_target) return;
    auto handlers = live_handlers();
    if (handlers.empty()) {
        // held_ stays true, so further moves do nothing until the release arrives.
        drop_capture();
        return;
    }
    for (Behaviour* b : handlers) b->on_drag(ev);
}

void Input::on_release(Vec2 s) {
    const PointerEvent ev = make_event(s);
    position_ = s;
    if (!held_) return;
    held_ = false;
    went_up_ = true;
    if (auto* b = static_cast<Button*>(capture_button_.get())) {
        b->pressed = false;
        Object* o = capture_.get();
        // Looked up afresh: the click counts only if the pointer is over the same button again,
        // wherever it wandered in between.
        const PointerTarget t = target_at(s);
        // Dropped before click(), so a handler that changes scenes finds no press in progress; o
        // and b were read first because this resets their refs.
        drop_capture();
        if (o && t.button == b && b->interactable && b->enabled() && o->active_in_hierarchy()) {
            // Set before click() so the handler sees its button selected and may change that.
            selected_ = o->ref();
            b->click();
        }
        return;
    }
    if (capture_ && !scrolling_)
        for (Behaviour* b : live_handlers()) b->on_pointer_up(ev);
    drop_capture();
}

void Input::scroll_by(Vec2 delta) {
    auto* sv = static_cast<ScrollView*>(capture_scroll_.get());
    if (!sv || !sv->enabled()) return;
    Object* content = sv->content.get();
    if (!content) return;
    // Screen units to the content parent's units.
    const Object* parent = content->parent();
    // Converted as a vector, so the parent's position does not enter, only its rotation and scale.
    const Vec2 local = parent ? parent->transform.world_to_local().apply_vector(
                                    delta * main_view(engine_).world_per_screen_unit())
                              : delta;
    Vec3 p = content->transform.local_position();
    if (sv->horizontal) p.x += local.x;
    if (sv->vertical) p.y += local.y;
    // Only a free axis is clamped, so a locked one keeps its place. Each minimum must not exceed
    // its maximum, as std::clamp requires. With a maximum of 5, 4.8 + 0.5 stops at 5 and the
    // excess is not kept, so dragging back responds at once.
    if (sv->horizontal) p.x = std::clamp(p.x, sv->min_position.x, sv->max_position.x);
    if (sv->vertical) p.y = std::clamp(p.y, sv->min_position.y, sv->max_position.y);
    content->transform.set_local_position(p);
}

// Dropping the capture also clears the pressed and dragging flags; a capture or selection of
// another object is left as it is.
void Input::forget(const Object& o) {
    if (capture_.get() == &o) drop_capture();
    if (selected_.get() == &o) selected_.reset();
}

}  // namespace nestling
