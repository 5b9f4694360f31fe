#pragma once
// The end of every scene with a reward board: wait for its coins to drop in, tap the ones still
// there, and let the board lead on by itself.
#include "autoplay/child.h"
#include "autoplay/play.h"

namespace nestling::autoplay {

// Whether a coin of the reward board is in view.
bool reward_board_shown(const Child& child);

// `within` is how long the scene may take to bring the board up.
Play collect_reward_board(Child& child, float within);

}  // namespace nestling::autoplay
