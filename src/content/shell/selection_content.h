#pragma once
#include <array>

namespace nestling {
class Scene;

// The hub's game buttons in their order along the strip, left to right: the index each passes.
inline constexpr std::array<int, 18> kHubOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                  10, 11, 12, 20, 21, 22, 24, 26, 27};

// "SelectionScene": a street with a winding strip of 18 big picture buttons, one per game, that
// glides along on arrival; a car on the road, three babies on the grass, the coin counter, Home,
// a help popup, a coins popup and the rate-us popup; four entries locked behind a rewarded ad.
void selection_content(Scene& s);
}  // namespace nestling
