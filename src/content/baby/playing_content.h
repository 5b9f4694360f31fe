#pragma once
// Playtime's content ("PlayingScene"): the playroom with the baby in its unicorn suit behind its
// drum, six toys, the owl on its shelf, two picture frames, the drumsticks, the wandering
// pointer, and the heads-up layer with Home, the coin counter, Next and the reward board.

namespace nestling {

class Scene;

void playing_content(Scene& s);

}  // namespace nestling
