#pragma once
// The table of scenes: every scene that is built, with its content, its player and what a visit
// played by that player does. Everything that needs "every built scene" reads it: the scene
// registration (a scene of the build list without a row shows "coming soon"), the demo's
// players, the players' and monkey tests, the scene benchmark and the demo's expectations.
// Adding a scene is one row in scene_table.cpp.
//
// It sits above both the content and the players, so that neither knows the other.
#include <span>
#include <string_view>

#include "autoplay/player.h"
#include "platform/core/scene_manager.h"

namespace nestling {

class Engine;

struct SceneRow {
    std::string_view name;
    SceneContent content;
    // Plays one visit; none for a development scene outside the build list (reached by
    // --scene), which nobody plays.
    autoplay::Player player;
    // Where a visit played by its player ends ("" for the loading screen, which opens the
    // hub's choice), and the coins the visit earns.
    std::string_view leads_to;
    int coins = 0;
    // The run state a visit played on its own begins with, as the scenes that lead to it leave
    // it (the shop is reached from the cash game, with its cash); none for most scenes.
    void (*arrive)(Engine& engine) = nullptr;
    // How often such a visit starts its scene again on the way (the feeding scene starts again
    // after each food it is fed); each start is a scene change of its own.
    int reloads = 0;
    // Where a later visit in the same round ends, for a scene the child comes back to and then
    // leaves another way (the drawing picker, after a drawing was coloured, opens the colouring
    // screens); "" when every visit ends at leads_to.
    std::string_view then_leads_to = {};
};

std::span<const SceneRow> scene_table();
// The row of `scene`; null for a scene that is not built.
const SceneRow* scene_row(std::string_view scene);

// Registers every scene of the build list at its position with its content (one without a row
// shows a "coming soon" screen), then the development scenes outside the list.
void register_game_scenes(SceneManager& scenes);

// The players of every built scene; any other scene gets the "coming soon" screen's player.
autoplay::Players scene_players();

}  // namespace nestling
