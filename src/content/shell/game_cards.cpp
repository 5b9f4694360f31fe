/*
 * Keeps one constant table that ties a game's scene name and hub index to its picture, voice clip
 * and caption. Callers take the whole table as a read-only span or look up one row by scene name.
 * The table is static, so spans and pointers handed out stay valid for the whole run.
 */
#include "content/shell/game_cards.h"

#include <array>

namespace nestling {
namespace {

// The index is not the row number: "BabyFeeding" is the fourth row but passes 21. A nineteenth row
// would not compile until the size is raised.
constexpr std::array<GameCard, 18> kCards{{
    {"HospitalScene", 1, "hub/icon_hospital", "voice/game_hospital", "The doctor!"},
    {"BathScene", 6, "hub/icon_bath", "voice/game_bath", "Bath time!"},
    {"DiaperScene", 11, "hub/icon_diaper", "voice/game_diaper", "A clean diaper!"},
    {"BabyFeeding", 21, "hub/icon_feeding", "voice/game_feeding", "Feed the baby!"},
    {"BabyDressing", 10, "hub/icon_baby_dressing", "voice/game_baby_dressing", "Dress the baby!"},
    {"PlayingScene", 20, "hub/icon_playtime", "voice/game_playtime", "Playtime!"},
    {"BabyRoomDecoration", 5, "hub/icon_baby_room", "voice/game_baby_room", "The baby's room!"},
    {"BabyCrawlingMiniGame", 9, "hub/icon_crawling", "voice/game_crawling", "Crawl and race!"},
    {"MomSpa", 24, "hub/icon_spa", "voice/game_spa", "Spa day for Mommy!"},
    {"MomDressing", 4, "hub/icon_mom_dressing", "voice/game_mom_dressing", "Dress up Mommy!"},
    {"MomMakeOver", 26, "hub/icon_makeover", "voice/game_makeover", "Make-up time!"},
    {"MomRoomDecoration", 27, "hub/icon_mom_room", "voice/game_mom_room", "Mommy's room!"},
    {"CookingScene", 3, "hub/icon_cooking", "voice/game_cooking", "Let's cook!"},
    {"MiniGameCash", 2, "hub/icon_cash", "voice/game_cash", "Catch the money!"},
    {"ClothWashing", 7, "hub/icon_washing", "voice/game_washing", "Wash the clothes!"},
    {"PressingScene2", 8, "hub/iron", "voice/game_ironing", "Ironing!"},
    {"BagPack", 22, "hub/icon_bag_pack", "voice/game_bag_pack", "Pack the bags!"},
    {"DrawingSelection", 12, "hub/icon_drawing", "voice/game_drawing", "Colouring!"},
}};

}  // namespace

std::span<const GameCard> game_cards() { return kCards; }

const GameCard* game_card(std::string_view scene) {
    // Iterates by reference because the address of the table's own row is returned.
    for (const GameCard& c : kCards)
        if (c.scene == scene) return &c;
    return nullptr;
}

}  // namespace nestling
