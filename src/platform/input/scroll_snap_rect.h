#pragma once
// A pager for the scroll view on its object: the content rests on whole pages. When a finger
// lets go of the content, it glides to the nearest page, or on to the next page in the
// direction of a swipe (a drag of more than `swipe` of a page that the nearest page would
// undo), so that a short flick turns a page. Page buttons call NextScreen and PreviousScreen.
//
// Pages lie along `page_step` from `first_page` (the content's local position that shows page
// 0); only the axes the step moves are paged. Switched off, it leaves the content where drags
// and tweens put it; switched on, it takes the page nearest to where the content stands.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace nestling {

class Object;
class ScrollView;

class ScrollSnapRect : public Behaviour {
public:
    Vec2 first_page{};
    Vec2 page_step{};  // content local units from one page to the next
    int page_count = 1;
    float swipe = 0.15f;          // share of a page a drag must go to turn it
    float glide_seconds = 0.08f;  // how fast it settles: the gap shrinks by e in this time

    // The page it shows or glides to, 0 .. page_count - 1.
    int page() const { return page_; }
    void go_to(int page);
    void NextScreen() { go_to(page_ + 1); }
    void PreviousScreen() { go_to(page_ - 1); }

    void on_enable() override;
    void update() override;

private:
    ScrollView* view();
    Object* content();
    // The page whose position is nearest to the content's, and how far past it the content
    // lies along the step, in pages.
    int nearest(Vec2 at) const;
    float pages_from(Vec2 at, int page) const;
    Vec2 position_of(int page) const { return first_page + page_step * static_cast<float>(page); }

    int page_ = 0;
    bool was_dragging_ = false;
    int drag_from_ = 0;  // the page the last drag began on
};

}  // namespace nestling
