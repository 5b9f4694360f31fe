#pragma once
// Small builders for interface content: a canvas layer, and images, texts and buttons on it, in
// canvas units (1280 x 800, origin at the centre of the parent's rectangle).
#include <string>

#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/render/widgets.h"

namespace nestling {

class Engine;
class Scene;
class Object;

namespace ui {

// A full-screen interface layer at `sorting_order`, in the scene or, for the overlays that
// outlive scenes, persistent.
Object& canvas(Scene& scene, const std::string& name, int sorting_order);
Object& persistent_canvas(Engine& engine, const std::string& name, int sorting_order);

// An image of `size` centred at `at` in its parent.
Object& image(Object& parent, const std::string& name, Vec2 at, Vec2 size,
              Color color = {}, const Sprite& sprite = {});

Object& text(Object& parent, const std::string& name, const std::string& words,
             Vec2 at, Vec2 size, float font_size, Color color = {0.25f, 0.2f, 0.3f, 1.0f});

// An image that is a button, with an optional caption as its child "Text".
Object& button(Object& parent, const std::string& name, Vec2 at, Vec2 size,
               Color color, const std::string& caption = "", const Sprite& sprite = {});

}  // namespace ui
}  // namespace nestling
