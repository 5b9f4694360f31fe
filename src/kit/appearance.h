#pragma once
// How a draggable or a slot looks, whichever kind of item it is: a world sprite
// (SpriteRenderer) or an interface item (an Image, drawn in its own interface layer, a Canvas on
// the same object). Templates and targets tint and reorder through these, so one class serves
// both kinds.
#include <optional>

#include "platform/core/math.h"

namespace nestling {

class Object;

// The draw order of the item: its sprite's, else its own interface layer's. Empty when it has
// neither (an interface item drawn inside someone else's layer).
std::optional<int> sorting_order_of(const Object& o);
// Sets it where sorting_order_of reads it; false when there is neither.
bool set_sorting_order(Object& o, int order);

// The colour of its sprite, else of its image. Empty when it has neither.
std::optional<Color> tint_of(const Object& o);
// Sets it where tint_of reads it; false when there is neither.
bool set_tint(Object& o, Color c);

}  // namespace nestling
