#pragma once
// Where a finished reward board leads: the follow-up of a chain for four scenes, chosen by the
// build position of the scene the board is in; the hub for every other scene.
#include <string>

namespace nestling {

std::string scene_after_board(int build_position);

}  // namespace nestling
