#pragma once
// Stickers of the colouring screens: a copy of the sticker template placed in the sticker area,
// named "Sticker" + its number, tagged "Stickers" (what a bin takes), showing its picture at the
// template's size; it flies to its place on the page and, just after it lands, can be dragged.
#include <functional>
#include <string>

#include "platform/core/math.h"

namespace nestling {

class Behaviour;
class Engine;
class Object;

// Nullptr when the template or the area is missing.
Object* spawn_sticker(Engine& engine, Object* sticker_template, Object* area, Vec3 made_at,
                      const std::string& name, const std::string& picture);

// Flies the sticker to `to` (its area's units) in `seconds`, linear; `arm_delay` after it lands,
// gives it a box collider and calls `arm` (which adds its draggable). Owned by `owner`.
void fly_and_arm(Behaviour& owner, Object& sticker, Vec3 to, float seconds, float arm_delay,
                 std::function<void(Object&)> arm);

}  // namespace nestling
