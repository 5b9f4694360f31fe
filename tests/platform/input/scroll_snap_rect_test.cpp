// The pager of a scroll view: let go, the content settles on the nearest page or, after a
// swipe, on the next one; buttons turn pages; switched off, it leaves the content alone.
#include <gtest/gtest.h>

#include "platform/input/scroll_snap_rect.h"
#include "platform/render/widgets.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Four pages of 400 canvas units side by side; page 0 shows when the content stands at x 600.
struct Pager : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        h.add_scene("Shelf", [](Scene& s) {
            Object& c = s.create("Canvas");
            c.add<Canvas>();
            c.transform.set_rect({1280, 800});
            c.transform.set_local_scale({1 / 80.0f, 1 / 80.0f, 1});
            Object& view = s.create("View", &c);
            view.transform.set_rect({400, 300});
            view.add<Image>();
            Object& content = s.create("Content", &view);
            content.transform.set_rect({1600, 300});
            content.transform.set_local_position({600, 0, 0});
            auto& sv = view.add<ScrollView>();
            sv.content = content.ref();
            sv.min_position = {-600, 0};
            sv.max_position = {600, 0};
            auto& pager = view.add<ScrollSnapRect>();
            pager.first_page = {600, 0};
            pager.page_step = {-400, 0};
            pager.page_count = 4;
        });
        h.open("Shelf");
        h.tick();
    }
    float x() { return h.obj("Content").transform.local_position().x; }
    ScrollSnapRect& pager() { return *h.obj("View").get<ScrollSnapRect>(); }
    // A drag of the content by `dx` screen units, from the view's middle.
    void swipe(float dx) {
        const Vec2 at = h.screen_of("View");
        h.drag(at, {at.x + dx, at.y}, 6);
    }
};

TEST_F(Pager, LetGoItSettlesOnTheNearestPageOrTurnsOneForASwipe) {
    struct Case {
        float dx;
        int page;
    };
    // From page 0: a nudge comes back, a swipe of a fifth of a page turns it, a drag past half
    // a page lands on the page it reached, and page 0 has no page before it (the view holds
    // the content there).
    for (Case c :
         {Case{-40, 0}, Case{-80, 1}, Case{-520, 2}, Case{200, 1}, Case{120, 0}, Case{300, 0}}) {
        swipe(c.dx);
        h.seconds(1.0f);
        EXPECT_EQ(pager().page(), c.page) << "swipe " << c.dx;
        EXPECT_EQ(x(), 600.0f - 400.0f * static_cast<float>(c.page)) << "swipe " << c.dx;
    }
}

TEST_F(Pager, WhileTheFingerHoldsTheContentItDoesNotPullIt) {
    const Vec2 at = h.screen_of("View");
    h.press(at);
    for (int i = 1; i <= 5; ++i) h.move({at.x - 20.0f * static_cast<float>(i), at.y});
    h.seconds(0.5f);
    EXPECT_FLOAT_EQ(x(), 500.0f);  // 100 screen units: 100 content units, left where it is
    h.release();
    h.seconds(1.0f);
    EXPECT_EQ(x(), 200.0f);  // a quarter of a page: a swipe
}

TEST_F(Pager, ButtonsTurnThePagesWithinTheShelf) {
    pager().NextScreen();
    pager().NextScreen();
    h.seconds(1.0f);
    EXPECT_EQ(x(), -200.0f);
    for (int i = 0; i < 3; ++i) pager().NextScreen();
    EXPECT_EQ(pager().page(), 3);
    for (int i = 0; i < 5; ++i) pager().PreviousScreen();
    EXPECT_EQ(pager().page(), 0);
}

TEST_F(Pager, SwitchedOffItLeavesTheContentWhereItIsAndOnAgainTakesTheNearestPage) {
    pager().set_enabled(false);
    h.obj("Content").transform.set_local_position({-150, 0, 0});  // as a tween would
    h.seconds(1.0f);
    EXPECT_EQ(x(), -150.0f);
    pager().set_enabled(true);
    h.seconds(1.0f);
    EXPECT_EQ(pager().page(), 2);
    EXPECT_EQ(x(), -200.0f);
}

}  // namespace
}  // namespace nestling
