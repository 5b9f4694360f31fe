#pragma once
// What the two packing scenes share: the bedroom with its bookcase, and the things to pack.
// Everything here is a world sprite under no parent, laid out in world units (16 x 10 on
// screen, the origin at its centre): the packing draggables follow the finger in their local
// position, which is right only under an unscaled parent.
#include <string>

#include "platform/core/math.h"

namespace nestling {

class Object;
class Scene;

namespace packing {

// Draw orders, back to front: the bag's or the case's back, what is packed in it, its front;
// the bookcase and the things standing in it; their hints; pointers.
inline constexpr int kContainerBackOrder = 0;
inline constexpr int kPackedOrder = 1;
inline constexpr int kContainerFrontOrder = 2;
inline constexpr int kBookcaseOrder = 3;
inline constexpr int kGlowOrder = 4;
inline constexpr int kThingOrder = 5;
inline constexpr int kHandOrder = 6;
inline constexpr int kPointerOrder = 20;

// The side of the square a child's finger can grab a thing by.
inline constexpr float kGrip = 1.6f;

// The bookcase stands on the left; the bag or the suitcase on the right.
inline constexpr Vec2 kBookcaseAt{-4.5f, 0.0f};
inline constexpr float kContainerX = 3.4f;

// Where a thing stands in the cubby of `column` and `row` (0, 0 at the top left; 3 x 3): the
// cubbies' centres are 2 units apart, and a thing stands on its shelf, a little below.
constexpr Vec2 cubby(int column, int row) {
    return {kBookcaseAt.x + 2.0f * static_cast<float>(column - 1),
            kBookcaseAt.y - 1.94f * static_cast<float>(row - 1) - 0.2f};
}

// The room behind everything and the bookcase.
void add_bedroom(Scene& scene);

// A world sprite at `at`.
Object& add_sprite(Scene& scene, const std::string& name, const std::string& picture, Vec2 at,
                   int order);

// A thing to pack, standing at `at`: its sprite and a collider for a child's hand, and as
// child 0 its hint (a glow behind it and a hand pressing it), shown when `hinted`. The scene
// adds its draggable.
Object& add_thing(Scene& scene, const std::string& name, const std::string& picture, Vec2 at,
                  bool hinted);

// The place of the thing called `thing`, named after it with "a" appended: its own picture at
// `at`, unseen until the thing is packed. Filled places share one draw order, so those made
// later are drawn over those made before.
Object& add_place(Scene& scene, const std::string& thing, const std::string& picture, Vec2 at);

// A pointer bobbing down at `at`, hidden when not `shown`.
Object& add_pointer(Scene& scene, const std::string& name, Vec2 at, bool shown);

}  // namespace packing
}  // namespace nestling
