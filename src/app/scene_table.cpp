/*
 * Keeps one static table that ties a scene's name to its content, its automatic player and the
 * expected result of a visit. Registration walks the build list and looks each name up in the
 * table, so the list decides the positions and the table the content. Rows outside the list follow
 * as extras. The players are collected from the same rows, with a fallback for scenes that have
 * none.
 */
#include "app/scene_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "autoplay/players.h"
#include "content/baby/baby_room_content.h"
#include "content/baby/bath_content.h"
#include "content/baby/diaper_content.h"
#include "content/baby/dressing_content.h"
#include "content/baby/feeding_content.h"
#include "content/baby/playing_content.h"
#include "content/birth/delivery_content.h"
#include "content/birth/hospital_content.h"
#include "content/housework/bag_pack_content.h"
#include "content/housework/folding_content.h"
#include "content/housework/ironing_content.h"
#include "content/housework/suitcase_packing_content.h"
#include "content/housework/washing_content.h"
#include "content/kitchen/cash_content.h"
#include "content/kitchen/cooking_content.h"
#include "content/kitchen/grocery_content.h"
#include "content/mom/dressing_content.h"
#include "content/mom/make_over_content.h"
#include "content/mom/mom_hair_spa_content.h"
#include "content/mom/mom_room_content.h"
#include "content/mom/mom_spa_content.h"
#include "content/painting/colouring_chooser_content.h"
#include "content/painting/drawing_content.h"
#include "content/painting/drawing_selection_content.h"
#include "content/runner/runner_content.h"
#include "content/shell/boot_content.h"
#include "content/shell/coming_soon.h"
#include "content/shell/main_menu_content.h"
#include "content/shell/selection_content.h"
#include "content/shell/splash_content.h"
#include "content/showcase/kit_demo_content.h"
#include "content/showcase/showcase.h"
#include "state/build_list.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

using namespace autoplay;

// What the cash game's player catches in one game, about: enough for a whole shopping list.
void arrive_with_cash(Engine& engine) { GameManager::Instance(engine).cashamount = 400; }

// Built on the first call and constant afterwards, so row pointers and spans into it stay valid
// while the program runs. The columns go by position, and those left out take SceneRow's defaults.
// BabyFeeding's "20, nullptr, 3" means 20 coins, no arrive function and 3 reloads;
// DrawingSelection has to spell out "0, nullptr, 0" to reach then_leads_to.
const std::vector<SceneRow>& rows() {
    // name, content, {player, bound in seconds}, where its visit leads, coins it earns, and
    // how often it starts again on the way
    static const std::vector<SceneRow> table = {
        {"Splash", splash_content, {play_waiting, 10.0f}, "Boot"},
        {"Boot", boot_content, {play_waiting, 10.0f}, "MainMenu"},
        {"SelectionScene", selection_content, {play_hub, 40.0f}, "Loading"},
        {"MainMenu", main_menu_content, {play_main_menu, 10.0f}, "SelectionScene"},
        {"Loading", loading_content, {play_loading, 20.0f}, ""},
        {"HospitalScene", hospital_content, {play_hospital, 60.0f}, "DeliveryScene", 20},
        {"DeliveryScene", delivery_content, {play_delivery, 20.0f}, "SelectionScene", 20},
        {"BathScene", bath_content, {play_bath, 60.0f}, "SelectionScene", 20},
        {"BabyRoomDecoration", baby_room_content, {play_baby_room, 90.0f}, "SelectionScene"},
        {"BabyFeeding", feeding_content, {play_feeding, 120.0f}, "SelectionScene", 20, nullptr, 3},
        {"BabyDressing", dressing_content, {play_baby_dressing, 90.0f}, "SelectionScene", 20},
        {"PlayingScene", playing_content, {play_playing, 60.0f}, "SelectionScene", 20},
        {"DiaperScene", diaper_content, {play_diaper, 60.0f}, "SelectionScene"},
        {"BabyCrawlingMiniGame", runner_content, {play_runner, 150.0f}, "SelectionScene", 25},
        {"MomSpa", mom_spa_content, {play_mom_spa, 60.0f}, "MomHairSpa", 20},
        {"MomHairSpa", mom_hair_spa_content, {play_mom_hair_spa, 60.0f}, "SelectionScene", 20},
        {"MomDressing", mom_dressing_content, {play_mom_dressing, 90.0f}, "SelectionScene", 20},
        {"MomMakeOver", make_over_content, {play_make_over, 60.0f}, "SelectionScene", 20},
        {"MomRoomDecoration", mom_room_content, {play_mom_room, 60.0f}, "SelectionScene", 20},
        {"CookingScene", cooking_content, {play_cooking, 300.0f}, "SelectionScene", 20, nullptr, 5},
        {"MiniGameCash", cash_content, {play_cash, 20.0f}, "GroceryScene"},
        {"GroceryScene",
         grocery_content,
         {play_grocery, 90.0f},
         "SelectionScene",
         20,
         arrive_with_cash},
        {"BagPack", bag_pack_content, {play_bag_pack, 30.0f}, "BagPacking"},
        {"BagPacking", suitcase_packing_content, {play_suitcase, 40.0f}, "SelectionScene", 20},
        {"ClothWashing", washing_content, {play_washing, 90.0f}, "SelectionScene", 20},
        {"PressingScene2", ironing_content, {play_ironing, 60.0f}, "FoldingScene", 20},
        {"FoldingScene", folding_content, {play_folding, 40.0f}, "SelectionScene", 20},
        {"DrawingSelection",
         drawing_selection_content,
         {play_drawing_selection, 20.0f},
         "DrawingScene",
         0,
         nullptr,
         0,
         "MiniGameSelection"},
        {"DrawingScene", drawing_content, {play_drawing, 60.0f}, "DrawingSelection"},
        {"MiniGameSelection",
         colouring_chooser_content,
         {play_colouring_chooser, 60.0f},
         "MiniGameSelection",
         0,
         nullptr,
         0,
         "SelectionScene"},
        // Development scenes, outside the build list.
        {"KitDemo", kit_demo_content, {}, ""},
        {"Showcase", build_showcase, {}, ""},
        // The screen of a game not built yet, on its own: nothing on it moves (the window
        // benchmark's still screen).
        {"ComingSoon", coming_soon_content, {}, ""},
    };
    return table;
}

// Has the same form as the table's player column: the function that plays, then its bound of 5
// seconds.
constexpr Player kComingSoon{play_coming_soon, 5.0f};

// Names must match exactly. A row misspelled against the list counts as an extra, and the listed
// scene it was meant for shows "coming soon".
bool in_build_list(std::string_view name) {
    return std::find(kBuildList.begin(), kBuildList.end(), name) != kBuildList.end();
}

}  // namespace

// A view of the static table, not a copy, so callers have nothing to free.
std::span<const SceneRow> scene_table() { return rows(); }

// Compares in table order and returns the first match, so a second row with the same name would
// never be found here. Keep the names unique.
const SceneRow* scene_row(std::string_view scene) {
    for (const SceneRow& row : rows())
        if (row.name == scene) return &row;
    return nullptr;
}

void register_game_scenes(SceneManager& scenes) {
    for (std::string_view name : kBuildList) {
        const SceneRow* row = scene_row(name);
        scenes.add_to_build(std::string(name), row ? row->content : coming_soon_content);
    }
    // Listed names are passed over because the loop above has already added them.
    for (const SceneRow& row : rows())
        if (!in_build_list(row.name)) scenes.add_extra(std::string(row.name), row.content);
}

Players scene_players() {
    Players players;
    // A row with an empty player, written {} in the table, tests false and is left out. KitDemo,
    // for example, is not added and so gets the fallback set below.
    for (const SceneRow& row : rows())
        if (row.player) players.add(std::string(row.name), row.player);
    players.set_fallback(kComingSoon);
    return players;
}

}  // namespace nestling
