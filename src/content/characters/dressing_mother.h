#pragma once
// The mother as the wardrobe dresses her (characters/mom_dressing: standing face on, in the
// frame of mom_standing), an interface picture with a layer for each piece she can wear, each
// over the part of her it fits (the pieces are drawn to those places). Her own shirt and hair
// show until a dress or a hair style replaces them; the other layers are hidden until worn.
// Her state "MomDressIdle": breathing, blinking now and then.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace nestling {

class Assets;
class Object;

struct DressingMother {
    Object& mom;  // its Animator starts in "MomDressIdle"
    // The layers, drawn in this order.
    Object& old_shirt;          // "OldShirt": her white shirt and shorts
    Object& dress;              // "Dress"
    Object& shrug;              // "Shrug": a short cardigan over her shoulders
    std::vector<Object*> bags;  // "Bag1".."BagN" in her right hand, one at a time
    Object& old_hair;           // "OldHair": her bun
    Object& hair;               // "Hair"
    Object& glasses;            // "Glasses"
    Object& crown;              // "Crown"
};

// The mother as a child of `parent`, centred at `at`, at `scale` canvas units to one unit of
// her 260 x 500 drawing, with the bags' pictures `bag_pictures` (path prefix) 1..`bags`.
DressingMother add_dressing_mother(Object& parent, const std::string& name, Assets& art, Vec2 at,
                                   float scale, const std::string& bag_pictures, int bags);

// A part of her drawing (x, y, w, h, in its units, y down) in canvas units from her centre.
struct MotherBox {
    float x, y, w, h;
    Vec2 centre(float scale) const {
        return {(x + w / 2 - 130.0f) * scale, (250.0f - (y + h / 2)) * scale};
    }
    Vec2 size(float scale) const { return {w * scale, h * scale}; }
};
// Where the wardrobe's pieces go on her (what an icon is dropped on: all of her).
inline constexpr MotherBox kMotherClothes{40, 160, 180, 240};
inline constexpr MotherBox kMotherFigure{40, 10, 180, 470};

}  // namespace nestling
