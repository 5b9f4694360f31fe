#pragma once
// The reward board that ends a scene, as one piece of content: a scene's content adds it with
//
//     controller.StarsClick = add_reward_board(scene).ref();
//
// and the controller's last step calls switch_on_reward_board(StarsClick.get()). The board
// waits above the screen; switched on, its card drops in with five coins to tap, a bobbing
// pointer over each, a coin fountain and a sound on every tap, the board's coin counter, and Next
// and Home buttons. It also brings the scene's "CoinsParticle". A mini-game lays it out with
// its heads-up layer (content/progress/mini_game_hud.h).
#include <functional>

namespace nestling {

class Object;
class Scene;

// Above every scene's own layers, below the persistent overlays.
inline constexpr int kRewardBoardOrder = 150;

// Returns the object carrying the board, "PizzaCoins" (its behaviour switched off). The board's
// Next goes to the hub, or does `next` when one is given.
Object& add_reward_board(Scene& scene, std::function<void()> next = {});

}  // namespace nestling
