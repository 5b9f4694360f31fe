#pragma once

namespace nestling {

class Scene;

// The baby room ("BabyRoomDecoration"): the messy nursery with its trash, bin, mop, wiper,
// stains and broken crib, the crib pop-up, the category grid with its item lists and locks, the
// room's layers that decorating changes, the baby, and the heads-up layer.
void baby_room_content(Scene& scene);

}  // namespace nestling
