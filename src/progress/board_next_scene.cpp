/*
 * Looks up the scene that follows a reward board in a small table keyed by build position, whose
 * rows are checked against the build list at compile time.
 */
#include "progress/board_next_scene.h"

#include <array>
#include <string_view>

#include "state/build_list.h"

namespace nestling {
namespace {

struct Chain {
    int position;
    std::string_view from;  // the scene at that position, checked against the build list
    const char* next;
};

constexpr std::array<Chain, 4> kChains = {{
    {22, "BagPack", "BagPacking"},
    {24, "MomSpa", "MomHairSpa"},
    {8, "HospitalScene", "DeliveryScene"},
    {5, "PressingScene2", "FoldingScene"},
}};

constexpr bool chains_match_build_list() {
    for (const Chain& c : kChains)
        if (kBuildList[static_cast<std::size_t>(c.position)] != c.from) return false;
    return true;
}
static_assert(chains_match_build_list(), "a chained scene moved in the build list");

}  // namespace

std::string scene_after_board(int build_position) {
    // Position 8 gives "DeliveryScene"; a position in no row, such as -1, falls through to the
    // hub.
    for (const Chain& c : kChains)
        if (c.position == build_position) return c.next;
    return "SelectionScene";
}

}  // namespace nestling
