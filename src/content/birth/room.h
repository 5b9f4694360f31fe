#pragma once
// The room's full-screen picture ("rooms/hospital") behind everything else, shared by both
// birth rooms.
namespace nestling {

class Scene;

void add_room_walls(Scene& scene, const char* picture);

}  // namespace nestling
