#pragma once
#include <array>

namespace nestling {
class Scene;

// The hub's game buttons in their order along the strip, left to right: the index each passes.
// The story runs from the right end, where the strip comes to rest after its glide (so the
// child first sees the checkup, then the baby's games), leftwards to the colouring: the games'
// cards in reverse (content/shell/game_cards.h).
inline constexpr std::array<int, 18> kHubOrder = {12, 22, 8, 7,  2,  3,  27, 26, 4,
                                                  24, 9,  5, 20, 10, 21, 11, 6,  1};

// "SelectionScene": a street with a winding strip of 18 big picture buttons, one drawn icon per
// game, that glides along on arrival and comes to rest on the checkup; a car on the road, three
// of the game's babies on the grass, the coin counter, Home, a help popup, a coins popup and the
// rate-us popup; four entries locked behind a rewarded ad.
void selection_content(Scene& s);
}  // namespace nestling
