// Pointer routing over interface widgets: topmost by draw order, clicks, capture, blocking.
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/input/input.h"
#include "platform/render/widgets.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Sends taps, drags and key presses to small widget scenes and checks which object responds. Two
// helpers build the canvases and panels, button listeners record clicks, and DragLog records the
// raw pointer events. Scenes are built in callbacks that run when the harness opens them, so
// objects are looked up by name or through pointers stored there. The later tests build their own
// scenes for scrolling, clipping and zero scale.
struct DragLog : Behaviour {
    std::vector<std::string> events;
    bool wants_pointer() const override { return true; }
    void on_pointer_down(const PointerEvent&) override { events.push_back("down"); }
    void on_drag(const PointerEvent&) override { events.push_back("drag"); }
    void on_pointer_up(const PointerEvent&) override { events.push_back("up"); }
};

// The rect of 1280 by 800 shrinks by 80 to 16 by 10 world units, so children can be placed and
// sized in canvas units.
Object& canvas(Scene& s, const char* name, int order) {
    Object& c = s.create(name);
    c.add<Canvas>().sorting_order = order;
    c.transform.set_rect({1280, 800});
    c.transform.set_local_scale({1 / 80.0f, 1 / 80.0f, 1});
    return c;
}

// The position is relative to the parent. The Image is enough to make a panel block the pointer,
// even with no handler on it.
Object& panel(Scene& s, const char* name, Object& parent, Vec2 at, Vec2 size) {
    Object& o = s.create(name, &parent);
    o.transform.set_rect(size);
    o.transform.set_local_position({at.x, at.y, 0});
    o.add<Image>();
    return o;
}

struct Pointer : ::testing::Test {
    testing::Harness h;
    std::vector<std::string> clicks;
    DragLog* drag = nullptr;
    void SetUp() override {
        h.add_scene("UI", [this](Scene& s) {
            Object& back = canvas(s, "back", 0);
            Object& front = canvas(s, "front", 5);
            Object& play = panel(s, "Play", back, {0, 0}, {200, 100});
            play.add<Button>().add_listener([this] {
                // Reads the selection inside the listener, which works only because the button is
                // selected before its listeners run; with nothing selected this would dereference
                // null.
                clicks.push_back("Play selected=" + h.engine().input().selected()->name);
            });
            Object& grey = panel(s, "Grey", back, {-400, 0}, {200, 100});
            grey.add<Button>().interactable = false;
            grey.get<Button>()->add_listener([this] { clicks.push_back("Grey"); });
            panel(s, "Popup", front, {400, 0}, {300, 300});  // blocks, no handler
            // Lies wholly behind Popup: it spans x 350 to 450, the popup 250 to 550. The canvas
            // order, 5 against 0, puts the popup on top although Under is made later.
            Object& under = panel(s, "Under", back, {400, 0}, {100, 100});
            under.add<Button>().add_listener([this] { clicks.push_back("Under"); });
            drag = &panel(s, "Item", back, {0, 250}, {100, 100}).add<DragLog>();
        });
        h.open("UI");
    }
};

TEST_F(Pointer, ClickSelectsTheButtonBeforeItsListeners) {
    h.tap("Play");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play selected=Play"}));
    EXPECT_EQ(h.engine().input().selected(), &h.obj("Play"));
}

TEST_F(Pointer, ReleasingOffTheButtonDoesNotClick) {
    const Vec2 p = h.screen_of("Play");
    h.press(p);
    EXPECT_TRUE(h.obj("Play").get<Button>()->pressed);
    // The button reaches 100 to each side of its centre, so 300 to the right is well outside it.
    h.move({p.x + 300, p.y});
    h.release();
    EXPECT_TRUE(clicks.empty());
    // The pressed look is cleared by the release even though no click came of it.
    EXPECT_FALSE(h.obj("Play").get<Button>()->pressed);
}

TEST_F(Pointer, GreyedButtonsAndPanelsAboveBlock) {
    h.tap("Grey");
    h.tap("Under");  // under a popup of a higher canvas
    EXPECT_TRUE(clicks.empty());
    // An inactive panel no longer blocks, so the same tap now gets through. The exact list also
    // shows that the blocked taps were dropped and not kept for later.
    h.obj("Popup").set_active(false);
    h.tap("Under");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
}

TEST_F(Pointer, CaptureKeepsTheDragOffTheObjectAndOffScreen) {
    const Vec2 p = h.screen_of("Item");
    // Three steps give three drag events, though the path ends outside the screen.
    h.drag(p, {-500, 2000}, 3);
    EXPECT_EQ(drag->events, (std::vector<std::string>{"down", "drag", "drag", "drag", "up"}));
}

TEST_F(Pointer, NoReleaseAfterTheDraggableIsRemovedMidDrag) {
    h.press(h.screen_of("Item"));
    h.move({600, 600});
    // The object stays and only the behaviour goes, so the press must belong to the behaviour. If
    // it belonged to the object, the new DragLog would get the drag and the release.
    drag->destroy();
    Object& item = h.obj("Item");
    auto& second = item.add<DragLog>();  // a fresh behaviour must not inherit the press
    h.tick();
    h.move({500, 500});
    h.release();
    EXPECT_TRUE(second.events.empty());
    EXPECT_EQ(h.engine().input().captured(), nullptr);
}

TEST_F(Pointer, BackKeyAndPollingLastOneTick) {
    h.back();
    EXPECT_TRUE(h.engine().input().back_pressed());
    h.tick();
    EXPECT_FALSE(h.engine().input().back_pressed());
    h.press({10, 10});
    // went_down is true only in the tick of the press, while held stays true as long as the
    // pointer is down.
    EXPECT_TRUE(h.engine().input().went_down());
    EXPECT_TRUE(h.engine().input().held());
    h.tick();
    EXPECT_FALSE(h.engine().input().went_down());
    EXPECT_TRUE(h.engine().input().held());
}

}  // namespace
}  // namespace nestling

namespace nestling {
namespace {

TEST(Scroll, DragOnAButtonScrollsWithinBoundsAndDoesNotClick) {
    testing::Harness h;
    int clicks = 0;
    h.add_scene("Strip", [&](Scene& s) {
        Object& c = canvas(s, "Canvas", 0);
        Object& view = panel(s, "Scroller", c, {0, 0}, {1280, 400});
        Object& content = s.create("Content", &view);
        content.transform.set_rect({3000, 400});
        auto& sv = view.add<ScrollView>();
        sv.content = content.ref();
        // Limits how far the content may move; the second drag below runs into the 300.
        sv.max_position = {300, 0};
        panel(s, "Game1", content, {0, 0}, {200, 200}).add<Button>().add_listener([&] {
            ++clicks;
        });
    });
    h.open("Strip");
    const Vec2 p = h.screen_of("Game1");
    // The content follows the pointer, so the button is still under it at the release. It is the
    // scrolling that cancels the click, not leaving the button.
    h.drag(p, {p.x + 200, p.y}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(h.obj("Content").transform.local_position().x, 200.0f);
    // The button has moved with the content, so its place is looked up again. It is now 200 right
    // of the middle, at 840, and dragging to 1200 would add 360 to the 200 already scrolled: 560,
    // held to 300.
    h.drag(h.screen_of("Game1"), {1200, p.y}, 4);
    EXPECT_FLOAT_EQ(h.obj("Content").transform.local_position().x, 300.0f);  // clamped
    h.obj("Scroller").get<ScrollView>()->set_enabled(false);
    h.drag(h.screen_of("Game1"), {100, p.y}, 4);
    EXPECT_FLOAT_EQ(h.obj("Content").transform.local_position().x, 300.0f);  // switched off
    // Switching off the scroll view stops the scrolling only; the button inside it still clicks.
    h.tap("Game1");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace nestling

namespace nestling {
namespace {

// A button scrolled out of its viewport is not drawn there, so a tap there misses it.
TEST(Scroll, AButtonClippedByItsViewportTakesNoTaps) {
    testing::Harness h;
    int clicks = 0;
    h.add_scene("Strip", [&](Scene& s) {
        Object& c = canvas(s, "Canvas", 0);
        Object& view = panel(s, "Scroller", c, {0, 0}, {400, 200});
        Object& content = s.create("Content", &view);
        content.transform.set_rect({400, 1000});
        view.add<ScrollView>().content = content.ref();
        panel(s, "Inside", content, {0, 0}, {200, 150}).add<Button>();
        // The viewport covers y from -100 to 100, and this button -375 to -225, so it lies fully
        // outside.
        Object& below = panel(s, "Below", content, {0, -300}, {200, 150});
        below.add<Button>().add_listener([&] { ++clicks; });
    });
    h.open("Strip");
    h.tap("Below");
    EXPECT_EQ(clicks, 0);
    // Raising the content by 300 brings Below to the middle of the viewport and carries Inside out
    // at the top, so the two never compete for the tap.
    h.obj("Content").transform.set_local_position({0, 300, 0});  // scrolled into view
    h.tap("Below");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace nestling

namespace nestling {
namespace {

TEST(PointerHits, AButtonScaledToNothingTakesNoTaps) {
    testing::Harness h;
    int clicks = 0;
    h.add_scene("Pop", [&](Scene& s) {
        Object& c = canvas(s, "Canvas", 0);
        Object& pop = panel(s, "Pop", c, {0, 0}, {400, 400});
        panel(s, "Germ", pop, {0, 0}, {100, 100}).add<Button>().add_listener([&] { ++clicks; });
        // Scale is inherited, so the button shrinks to a single point at the centre of the canvas.
        pop.transform.set_local_scale({0, 0, 0});
    });
    h.open("Pop");
    // The first tap hits exactly that point, the second a place far from it, in case a zero scale
    // made the button match everywhere.
    h.tap(Vec2{640, 400});
    h.tap(Vec2{100, 100});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace nestling
