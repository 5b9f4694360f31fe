#pragma once
// What both birth rooms share: the room's picture behind everything, and the interface over
// it: Home at the top left, the coin counter at the top right, and Next at the bottom right,
// hidden until the scene's end. The scene binds the buttons to its controller.
#include "platform/core/ref.h"

namespace nestling {

class Object;
class Scene;
class Text;

struct RoomHud {
    Object& canvas;  // the layer, for the scene's own interface pieces
    Object& home;
    Object& next;
    Ref<Text> coins;
};

// The room's full-screen picture ("rooms/hospital"), below everything else.
void add_room_walls(Scene& scene, const char* picture);

RoomHud add_room_hud(Scene& scene, int sorting_order);

}  // namespace nestling
