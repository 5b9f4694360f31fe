#pragma once
// Small builders for interface content: a canvas layer, and images, texts and buttons on it, in
// canvas units (1280 x 800, origin at the centre of the parent's rectangle).
#include <concepts>
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/render/widgets.h"

namespace nestling {

class Engine;
class Scene;

namespace ui {

// A full-screen interface layer at `sorting_order`, in the scene or, for the overlays that
// outlive scenes, persistent.
Object& canvas(Scene& scene, const std::string& name, int sorting_order);
Object& persistent_canvas(Engine& engine, const std::string& name, int sorting_order);

// An image of `size` centred at `at` in its parent.
Object& image(Object& parent, const std::string& name, Vec2 at, Vec2 size, Color color = {},
              const Sprite& sprite = {});

// A picture that takes no taps, so it never blocks what lies under it.
Object& decor(Object& parent, const std::string& name, Vec2 at, Vec2 size, Color color = {},
              const Sprite& sprite = {});

Object& text(Object& parent, const std::string& name, const std::string& words, Vec2 at, Vec2 size,
             float font_size, Color color = {0.25f, 0.2f, 0.3f, 1.0f});

// An image that is a button, with an optional caption as its child "Text".
Object& button(Object& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
               const std::string& caption = "", const Sprite& sprite = {});

// A big round button a small child can hit without reading: a tinted disc (`disc`, white and
// greys) with a picture on it, as its child "Picture".
Object& round_button(Object& parent, const std::string& name, Vec2 at, float diameter, Color tint,
                     const Sprite& disc, const Sprite& picture);

// The game's one family of buttons: a tinted round disc with a white drawn glyph, the same in
// every scene, board and panel, so that a child learns each once: Home blue with a house, Next
// green with an arrow, Confirm green with a tick, Cancel red with a bold cross. Close is lilac
// with a slim cross and never looks like "no".
enum class Action { Home, Next, Close, Confirm, Cancel };
inline constexpr float kActionButton = 116.0f;  // the usual diameter, canvas units
Object& action_button(Object& parent, const std::string& name, Action action, Vec2 at,
                      float diameter = kActionButton);

// A popup over a dimmed screen that takes every tap outside its card; hidden until shown.
struct Popup {
    Object& root;  // show and hide this
    Object& card;  // put the popup's pictures and buttons here
};
Popup popup(Object& parent, const std::string& name, Vec2 card_size, Color card_color);

// A call of a behaviour's handler that does nothing once the behaviour is gone: for a close
// button, a timer, any callback that may outlive the scene's controller.
template <class B>
std::function<void()> call(B& behaviour, void (B::*handler)()) {
    Ref<B> target = behaviour.template ref<B>();
    return [target, handler] {
        if (B* t = target.get()) (t->*handler)();
    };
}

// Binds a button object's click to a handler of a behaviour; the click does nothing once the
// behaviour is gone.
template <class B>
void on_click(Object& button, B& behaviour, void (B::*handler)()) {
    if (Button* b = button.get<Button>()) b->add_listener(call(behaviour, handler));
}

// The same with an action on the behaviour, for a handler that takes an argument:
//     ui::on_click(button, diaper, [n](DiaperScene& d) { d.Colorsbtn(n); });
template <class B, class F>
requires std::invocable<F&, B&>
void on_click(Object& button, B& behaviour, F action) {
    Ref<B> target = behaviour.template ref<B>();
    if (Button* b = button.get<Button>())
        b->add_listener([target, action] {
            if (B* t = target.get()) action(*t);
        });
}

}  // namespace ui
}  // namespace nestling
