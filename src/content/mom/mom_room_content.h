#pragma once

namespace nestling {

class Scene;

// The mom room ("MomRoomDecoration"): the mother's bedroom with its floor and wall and their
// sliding overlays, the window and its curtains, the bed with its sheet and pillows, the lamp,
// the carpet, the side table, the light and its switch; the row of categories, the variant
// lists with their locks, and the heads-up layer with the reward board.
void mom_room_content(Scene& scene);

}  // namespace nestling
