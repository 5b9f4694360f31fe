#pragma once
// The game's players at work: from a start scene, the demo plays each scene that becomes active
// with its player from the scene table, until it ends, fails, or enough scenes have been seen.
// The players' tests, the monkey test and the scene benchmark all play through this.
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/scene_table.h"
#include "autoplay/demo.h"

namespace nestling {
class Engine;
class Store;
}  // namespace nestling

namespace nestling::testing {

struct Played {
    std::vector<std::string> scenes;  // every scene that became active, in order, the start first
    int coins = 0;                    // "TotalCoins" earned during the run
    std::string failure;              // the demo's "SCENE: why"; "" when nothing failed
    autoplay::Demo::State state = autoplay::Demo::State::playing;
    std::vector<std::string> said;  // the demo's lines ("demo complete: ...")
};

struct PlayOptions {
    autoplay::Players players = scene_players();
    // Stop once this many scenes have become active, or (in rounds) this many rounds are
    // complete (0: play until the demo ends).
    std::size_t until_scenes = 0;
    std::size_t until_rounds = 0;
    float most_seconds = 30.0f * 60.0f;  // of game time
    bool rounds = false;                 // the demo's rounds mode
    // What the loading screen opens, when the run goes through it.
    std::string hub_choice{};
    // Runs one tick of the engine (the benchmark times it); engine.tick() when empty.
    std::function<void()> tick{};
    // Runs once, after the tick that made the start scene live and before its player begins
    // (the monkey mashes the screen here). The scenes it visits are not counted: the run counts
    // from the scene active when it returns.
    std::function<void()> first{};
};

// `engine` must have the game's scenes registered (register_game_scenes) and its services. The
// start scene's row prepares the run state it is reached with (SceneRow::arrive).
Played play_scene(Engine& engine, const std::string& start, PlayOptions options = {});

// The game with every game of the hub (and the scenes each leads to) left unbuilt but those in
// `keep`, so that each shows "coming soon" and is played as such: for runs through the shell
// that need the hub and its ways into the games, not the games themselves. Returns the players
// for it.
autoplay::Players register_stub_games(SceneManager& scenes,
                                      const std::set<std::string_view>& keep = {});

// What one round of the demo from the hub does, by the table: the hub, then for each of its
// games the loading screen, the game and the scenes it leads to until it is back on the hub.
// `built` says which scenes are built (one that is not shows "coming soon" and leads home).
struct Round {
    int scenes = 1;  // that become active, the hub's first among them
    int coins = 0;   // that the games' boards pay
};
Round round_from_the_hub(const std::function<bool(std::string_view)>& built = {});

// The coins the claimed achievements paid, as saved: the demo claims what its games unlock.
int claimed_rewards(const Store& store);

// Every scene of the table that has a player, in the table's order.
std::vector<std::string> played_scenes();

// The hub's first game that is built: what a run through the loading screen opens.
std::string first_built_game();

}  // namespace nestling::testing
