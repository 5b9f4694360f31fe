#pragma once
// The data of interface widgets. They live under a Canvas and use their object's rectangle
// (Transform::set_rect) in canvas units. Drawing them is the renderer's business; pressing them
// is the input router's.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace nestling {

class Object;

// The root of an interface layer. Its own sorting order places the whole layer among sprites
// and other canvases; its object's scale maps canvas units to the world (1/80 by default).
class Canvas : public Cloneable<Canvas> {
public:
    int sorting_order = 0;
    // False for a nested layer that is drawn in full even where scroll views around it clip
    // their content: an item carried out of its list by the finger.
    bool clipped_by_scroll_views = true;
    static constexpr float kUnitsPerWorldUnit = 80.0f;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Cloneable<Image>, public Drawable {
public:
    bool canvas_graphic() const override { return true; }
    Image() = default;
    explicit Image(Sprite s) : sprite(std::move(s)) {}

    Sprite sprite;  // empty: a plain rectangle of `color`
    Color color{};
    float corner_radius = 0.0f;  // canvas units; rounds the corners of a plain rectangle
    FillMethod fill_method = FillMethod::None;
    // 0..1; horizontal fills from the left, vertical from the bottom, radial clockwise from the
    // top. Writes are clamped: a bar asked to show 1.02 shows full.
    float fill_amount() const { return fill_amount_; }
    void set_fill_amount(float f) { fill_amount_ = clamp01(f); }
    bool preserve_aspect = false;
    // Whether the image takes part in pointer hits (as a button face or a blocker).
    bool raycast_target = true;

private:
    float fill_amount_ = 1.0f;
};

enum class TextAlign { Left, Center, Right };

class Text : public Cloneable<Text>, public Drawable {
public:
    bool canvas_graphic() const override { return true; }
    Text() = default;
    explicit Text(std::string s, float size = 40.0f) : text(std::move(s)), font_size(size) {}

    std::string text;
    float font_size = 40.0f;  // canvas units
    Color color{0.2f, 0.2f, 0.25f, 1.0f};
    TextAlign align = TextAlign::Center;
};

// A tappable widget. A click (press and release on it) selects it first, then calls the
// listeners in order. A non-interactable or disabled button takes no taps and is drawn greyed.
class Button : public Cloneable<Button> {
public:
    bool interactable = true;
    void add_listener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void remove_all_listeners() { listeners_.clear(); }
    // Runs the listeners on a copy, so a listener may add or remove listeners.
    void click() {
        auto copy = listeners_;
        for (auto& fn : copy) fn();
    }
    // Held down by the pointer right now (drawn pressed).
    bool pressed = false;

private:
    std::vector<std::function<void()>> listeners_;
};

// A scrolling viewport over its content object. Dragging moves the content's local position
// within [min_position, max_position] (per scrolling axis). Switched off, it ignores drags and
// leaves the content where tweens put it; it never pulls the content back by itself (a pager
// such as ScrollSnapRect does that).
class ScrollView : public Cloneable<ScrollView> {
public:
    Ref<Object> content;
    bool horizontal = true;
    bool vertical = false;
    Vec2 min_position{};
    Vec2 max_position{};
    // A finger is scrolling it now: set by the input router from the drag's first motion past
    // the slop until the finger lets go.
    bool dragging = false;
    void remap(const ObjectMap& m) override { m.remap(content); }
};

}  // namespace nestling
