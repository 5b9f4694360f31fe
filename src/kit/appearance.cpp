/*
 * Reads and writes an item's draw order and tint on whichever component carries it. Each getter
 * and its setter check the components in the same sequence, sprite first, so a value that was read
 * goes back where it came from.
 */
#include "kit/appearance.h"

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling {

std::optional<int> sorting_order_of(const Object& o) {
    if (auto* s = o.get<SpriteRenderer>()) return s->sorting_order;
    if (auto* c = o.get<Canvas>()) return c->sorting_order;
    return std::nullopt;
}

bool set_sorting_order(Object& o, int order) {
    // With both components present only the sprite changes; the canvas keeps its order.
    if (auto* s = o.get<SpriteRenderer>()) {
        s->sorting_order = order;
        return true;
    }
    if (auto* c = o.get<Canvas>()) {
        c->sorting_order = order;
        return true;
    }
    return false;
}

std::optional<Color> tint_of(const Object& o) {
    if (auto* s = o.get<SpriteRenderer>()) return s->color;
    // A Canvas alone has an order but no tint, so it yields nothing here.
    if (auto* i = o.get<Image>()) return i->color;
    return std::nullopt;
}

bool set_tint(Object& o, Color c) {
    if (auto* s = o.get<SpriteRenderer>()) {
        s->color = c;
        return true;
    }
    if (auto* i = o.get<Image>()) {
        i->color = c;
        return true;
    }
    return false;
}

}  // namespace nestling
