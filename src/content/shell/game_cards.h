#pragma once
// Each game of the hub as a child knows it: its drawn icon, the few words a voice says for it,
// and the same words written. The hub's buttons, the loading screen's card and the house ads
// all show a game this way.
#include <span>
#include <string_view>

namespace nestling {

struct GameCard {
    std::string_view scene;  // what the hub opens
    int index;               // the hub index its button passes
    const char* icon;        // picture resource path
    const char* voice;       // sound resource path: the spoken name
    const char* words;       // the spoken name, written
};

// In story order: the checkup first, then the baby, the mother, the kitchen, the housework and
// the colouring.
std::span<const GameCard> game_cards();
// The card of `scene`; nullptr for a scene that is not a game of the hub.
const GameCard* game_card(std::string_view scene);

}  // namespace nestling
