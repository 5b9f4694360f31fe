/*
 * Builds interface objects from a few basic ones: buttons and popups start as an image, and
 * captions and glyphs are added as its children. Each builder creates its object under the given
 * parent or canvas and hands it back, so the caller can nest more in it or bind its click. Clicks
 * are not bound here.
 */
#include "content/common/ui.h"

#include <algorithm>

#include "content/common/palette.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"

namespace nestling::ui {

namespace {
// The shared set-up of scene and persistent canvases, so that both lay out their content alike.
Object& make_canvas(Object& c, int sorting_order) {
    c.add<Canvas>().sorting_order = sorting_order;
    c.transform.set_rect({1280, 800});
    // At 80 units to a world unit the 1280 x 800 rectangle covers 16 x 10 world units.
    const float s = 1.0f / Canvas::kUnitsPerWorldUnit;
    c.transform.set_local_scale({s, s, 1});
    return c;
}
}  // namespace

Object& canvas(Scene& scene, const std::string& name, int sorting_order) {
    return make_canvas(scene.create(name), sorting_order);
}

Object& persistent_canvas(Engine& engine, const std::string& name, int sorting_order) {
    return make_canvas(engine.create_persistent(name), sorting_order);
}

Object& image(Object& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
              const Sprite& sprite) {
    Object& o = parent.create_child(name);
    o.transform.set_rect(size);
    o.transform.set_local_position({at.x, at.y, 0});
    Image& img = o.add<Image>(sprite);
    img.color = color;
    return o;
}

Object& decor(Object& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
              const Sprite& sprite) {
    Object& o = image(parent, name, at, size, color, sprite);
    // An image is made first and its taps are then switched off, so decor laid over a button
    // leaves the button working.
    o.get<Image>()->raycast_target = false;
    return o;
}

Object& text(Object& parent, const std::string& name, const std::string& words, Vec2 at, Vec2 size,
             float font_size, Color color) {
    Object& o = parent.create_child(name);
    o.transform.set_rect(size);
    o.transform.set_local_position({at.x, at.y, 0});
    Text& t = o.add<Text>(words, font_size);
    t.color = color;
    return o;
}

Object& button(Object& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
               const std::string& caption, const Sprite& sprite) {
    Object& o = image(parent, name, at, size, color, sprite);
    // Only a plain coloured button is rounded, by a quarter of its shorter side: 200 x 80 gives a
    // radius of 20. A picture brings its own outline.
    if (sprite.empty()) o.get<Image>()->corner_radius = std::min(size.x, size.y) * 0.25f;
    o.add<Button>();
    // The caption gets the button's whole rectangle, and its font follows the height: 36 for a
    // button 80 high.
    if (!caption.empty()) text(o, "Text", caption, {0, 0}, size, size.y * 0.45f, {1, 1, 1, 1});
    return o;
}

Object& round_button(Object& parent, const std::string& name, Vec2 at, float diameter, Color tint,
                     const Sprite& disc, const Sprite& picture) {
    // The disc is an image and not decor, because it has to take the taps for the button.
    Object& o = image(parent, name, at, {diameter, diameter}, tint, disc);
    o.add<Button>();
    // For the usual diameter of 116 the picture's box is 69.6 across and sits about 3.5 above the
    // middle.
    const float inner = diameter * 0.6f;
    // The disc's face sits a little above its shadow ring, so the picture does too.
    Object& p = decor(o, "Picture", {0, diameter * 0.03f}, {inner, inner}, {}, picture);
    // The box is square, so a picture of another shape would be stretched without this.
    p.get<Image>()->preserve_aspect = true;
    return o;
}

Object& action_button(Object& parent, const std::string& name, Action action, Vec2 at,
                      float diameter) {
    struct Look {
        Color tint;
        const char* glyph;
    };
    // Looked up by the number of the Action, so the rows must stay in the order of the enum: Close
    // is 2 and takes the third row. A new action needs its row at the same position.
    static constexpr Look kLooks[] = {
        {palette::kHomeBlue, "ui/home_glyph"},     // Home
        {palette::kGrass, "ui/next_glyph"},        // Next
        {palette::kCloseLilac, "ui/close_glyph"},  // Close
        {palette::kGrass, "ui/yes"},               // Confirm
        {palette::kBerry, "ui/no"},                // Cancel
    };
    const Look& look = kLooks[static_cast<int>(action)];
    Assets& art = parent.engine().services().assets();
    return round_button(parent, name, at, diameter, look.tint, art.picture("ui/disc"),
                        art.picture(look.glyph));
}

Popup popup(Object& parent, const std::string& name, Vec2 card_size, Color card_color) {
    // An image and not decor, so the dimmed area catches taps before they reach what lies beneath.
    Object& root = image(parent, name, {0, 0}, {1280, 800}, {0.2f, 0.15f, 0.25f, 0.6f});
    Object& card = image(root, name + "Card", {0, 0}, card_size, card_color);
    card.get<Image>()->corner_radius = 48;
    // The card is a child of the root, so this one switch hides both.
    root.set_active(false);
    return {root, card};
}

}  // namespace nestling::ui
