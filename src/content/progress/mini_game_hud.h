#pragma once
// The heads-up layer every mini-game shows, laid out with one call and wired to its controller:
// Home at the top left, the coin counter at the top right, Next at the bottom right (hidden
// until the scene shows it), the reward board, and for a controller that sells items the
// not-enough-coins panel.
//
// A scene that pays nothing and leads on by itself leaves out the coin counter and the board.
//
// Next sits in a layer of its own above the reward board, so that it stays in reach while the
// board dims the scene; the board's own Next does what the scene's Next does once the board is
// up (MiniGame::go_next), so a chained scene leads on either way.
#include "platform/core/object.h"

namespace nestling {

class MiniGame;
class Scene;
class SellingController;

struct MiniGameHud {
    Object& canvas;  // the layer, at the given order, for the scene's own interface pieces
    Object& home;    // "Home", bound to Home
    Object& next;    // "Next", bound to NextBtn
    Object* board;   // "PizzaCoins", the controller's StarsClick; none when left out
};

// What the layer holds besides Home and Next.
struct HudPieces {
    bool coins = true;  // the coin counter, the controller's starstext
    bool board = true;  // the reward board
};

// Sets the controller's Next, and StarsClick and starstext for the pieces it holds.
MiniGameHud add_mini_game_hud(Scene& scene, MiniGame& controller, int sorting_order,
                              HudPieces pieces = {});
// The same with the seller's NotEnoughPanel.
MiniGameHud add_mini_game_hud(Scene& scene, SellingController& controller, int sorting_order,
                              HudPieces pieces = {});

}  // namespace nestling
