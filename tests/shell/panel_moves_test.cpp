// The sliding panels: each moves its first child into place when shown.
#include <gtest/gtest.h>

#include "shell/panel_moves.h"
#include "support/harness.h"

namespace nestling {
namespace {

// A hidden panel with one child, and the behaviour under test on the panel.
template <class B>
B& hidden_panel(Scene& s, const char* name) {
    Object& panel = s.create(name);
    // The behaviours move the panel's first child, so this must be the only one. ScrollerMove sets
    // no start of its own, which makes this position the start expected in its row.
    s.create("Inside", &panel).transform.set_local_position({50, 60, 0});
    // Hidden before the behaviour is added, so that its first showing is the one the test
    // triggers.
    panel.set_active(false);
    return panel.add<B>();
}

TEST(PanelMoves, EachSlidesItsFirstChildFromItsStartWhenShown) {
    struct Case {
        const char* panel;
        Vec3 from, to;
        float seconds;
    };
    const Case cases[] = {
        {"Grid", GridMoveConent::kFrom, GridMoveConent::kTo, 0.4f},
        {"Content", MoveContnt::kFrom, MoveContnt::kTo, 0.5f},
        {"Scroller", {50, 60, 0}, {-700, 20, 0}, 0.6f},
    };
    testing::Harness h;
    h.add_scene("Panels", [](Scene& s) {
        hidden_panel<GridMoveConent>(s, "Grid");
        hidden_panel<MoveContnt>(s, "Content");
        hidden_panel<ScrollerMove>(s, "Scroller").Pos = {-700, 20, 0};
    });
    h.open("Panels");
    for (const Case& c : cases) {
        Object* panel = nullptr;
        // The roots are walked directly because find() gives null for a hidden object, and the
        // panels are still hidden here.
        for (auto& r : h.engine().scenes().active()->roots())
            if (r->name == c.panel) panel = r.get();
        ASSERT_NE(panel, nullptr);
        Object& inside = *panel->child(0);
        panel->set_active(true);
        // No tick lies between showing and this check, so showing the panel must itself put the
        // child at its start.
        EXPECT_EQ(inside.transform.local_position(), c.from) << c.panel;
        h.seconds(c.seconds / 2);
        const Vec3 half = inside.transform.local_position();
        // Half the time must cover half the way, within 5% of the travel plus 0.01. The scroller
        // goes from 60 to 20, so it must be at 40, give or take 2.01.
        EXPECT_NEAR(half.y, (c.from.y + c.to.y) / 2, std::abs(c.to.y - c.from.y) * 0.05f + 0.01f)
            << c.panel;
        h.seconds(c.seconds / 2 + 0.02f);
        EXPECT_EQ(inside.transform.local_position(), c.to) << c.panel;
    }
}

TEST(PanelMoves, LoadNewPanleSwapsTheCanvasesAfterADelayEachTime) {
    testing::Harness h;
    LoadNewPanle* swap = nullptr;
    // The scene is built when it is opened, so the pointer is filled in only then; it is captured
    // by reference for that reason.
    h.add_scene("Swap", [&swap](Scene& s) {
        Object& old_canvas = s.create("Old");
        old_canvas.set_active(false);
        Object& new_canvas = s.create("New");
        swap = &s.create("Swapper").add<LoadNewPanle>();
        swap->OldCanvse = old_canvas.ref();
        swap->NewCanvse = new_canvas.ref();
    });
    h.open("Swap");
    // Nothing may change at 1.6 s and the swap must be done by 1.8 s, which pins the delay between
    // the two.
    h.seconds(1.6f);
    EXPECT_EQ(h.find("Old"), nullptr);
    h.seconds(0.2f);
    EXPECT_NE(h.find("Old"), nullptr);
    EXPECT_EQ(h.find("New"), nullptr);

    // The canvases are put back by hand, so the second swap starts from the same state and must
    // wait its full delay again.
    swap->OldCanvse->set_active(false);
    swap->NewCanvse->set_active(true);
    swap->ShowOldCanvse();
    h.seconds(1.6f);
    EXPECT_NE(h.find("New"), nullptr);
    h.seconds(0.2f);
    EXPECT_NE(h.find("Old"), nullptr);
    EXPECT_EQ(h.find("New"), nullptr);
}

}  // namespace
}  // namespace nestling
