#pragma once
// Draws a sprite centred on its object in world units, tinted by an unclamped colour (drawing
// clamps). A negative scale mirrors it.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace nestling {

// How a sprite reacts to sprite masks.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Cloneable<SpriteRenderer>, public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite s, int order = 0) : sprite(std::move(s)) {
        sorting_order = order;
    }

    Sprite sprite;
    Color color{};
    MaskInteraction mask_interaction = MaskInteraction::None;
};

// Cuts the sprites that ask for it (MaskInteraction) to the opaque area of its own sprite.
// It applies to masked sprites whose sorting order lies in [back_order, front_order].
class SpriteMask : public Cloneable<SpriteMask> {
public:
    SpriteMask() = default;
    explicit SpriteMask(Sprite s) : sprite(std::move(s)) {}

    Sprite sprite;
    int back_order = -32768;
    int front_order = 32767;
};

}  // namespace nestling
