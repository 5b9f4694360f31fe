/*
 * Rests a scroll view's content on whole pages. While the view is being dragged, each update only
 * remembers the page the drag began on; the first update after the drag picks a page, and from
 * then on updates ease the content's local position towards it. Without a scroll view or content,
 * nothing moves.
 */
#include "platform/input/scroll_snap_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

// Closer than this (content units) the glide lands.
constexpr float kLanded = 0.5f;

}  // namespace

ScrollView* ScrollSnapRect::view() { return object().get<ScrollView>(); }

Object* ScrollSnapRect::content() {
    ScrollView* v = view();
    return v ? v->content.get() : nullptr;
}

// Projects the offset from `page` onto the step. With first_page (0, 0) and a step of (-800, 0),
// content at (-1000, 0) lies 200 * 800 / 640000 = 0.25 pages past page 1. A zero step would divide
// by zero, so it counts as 0.
float ScrollSnapRect::pages_from(Vec2 at, int page) const {
    const float step2 = page_step.x * page_step.x + page_step.y * page_step.y;
    if (step2 == 0.0f) return 0.0f;
    const Vec2 d = at - position_of(page);
    return (d.x * page_step.x + d.y * page_step.y) / step2;
}

int ScrollSnapRect::nearest(Vec2 at) const {
    const int page = static_cast<int>(std::lround(pages_from(at, 0)));
    return std::clamp(page, 0, std::max(page_count - 1, 0));
}

void ScrollSnapRect::go_to(int page) { page_ = std::clamp(page, 0, std::max(page_count - 1, 0)); }

void ScrollSnapRect::on_enable() {
    was_dragging_ = false;
    if (Object* c = content()) page_ = nearest(c->transform.local_position().xy());
}

void ScrollSnapRect::update() {
    ScrollView* v = view();
    Object* c = content();
    if (!v || !c) return;
    Vec3 p = c->transform.local_position();
    if (v->dragging) {
        if (!was_dragging_) drag_from_ = nearest(p.xy());
        was_dragging_ = true;
        return;  // the finger has it
    }
    if (was_dragging_) {
        was_dragging_ = false;
        page_ = nearest(p.xy());
        // With swipe at 0.15, a drag from page 1 to 1.2 rounds back to 1 but still turns to 2; one
        // to 1.1 glides back.
        if (page_ == drag_from_) {
            const float moved = pages_from(p.xy(), drag_from_);
            if (moved > swipe)
                go_to(drag_from_ + 1);
            else if (moved < -swipe)
                go_to(drag_from_ - 1);
        }
    }
    const Vec2 to = position_of(page_);
    // The exponential makes the glide independent of frame rate: two ticks of 0.04 s close the
    // same share of the gap as one of 0.08 s.
    const float share = glide_seconds > 0.0f
                            ? 1.0f - std::exp(-engine().time().delta_time() / glide_seconds)
                            : 1.0f;
    auto glide = [share](float& x, float target, float step) {
        if (step == 0.0f) return;  // not a paged axis
        x += (target - x) * share;
        if (std::fabs(target - x) < kLanded) x = target;
    };
    glide(p.x, to.x, page_step.x);
    glide(p.y, to.y, page_step.y);
    c->transform.set_local_position(p);
}

}  // namespace nestling
