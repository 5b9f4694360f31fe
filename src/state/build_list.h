#pragma once
// Every scene of the game at its fixed build position. Positions the game relies on: 0 the
// splash, 1 the boot bar, 2 "SelectionScene", 5 "PressingScene2", 8 "HospitalScene", 11
// "DrawingSelection", 22 "BagPack", 24 "MomSpa"; a reward board leads on from a scene by its
// position, and exits load 1, 2 and 11 by number.
#include <array>
#include <string_view>

namespace nestling {

inline constexpr std::array<std::string_view, 30> kBuildList = {
    "Splash",                // 0
    "Boot",                  // 1
    "SelectionScene",        // 2
    "MainMenu",              // 3
    "Loading",               // 4
    "PressingScene2",        // 5
    "FoldingScene",          // 6
    "ClothWashing",          // 7
    "HospitalScene",         // 8
    "DeliveryScene",         // 9
    "DrawingScene",          // 10
    "DrawingSelection",      // 11
    "BathScene",             // 12
    "DiaperScene",           // 13
    "BabyFeeding",           // 14
    "BabyDressing",          // 15
    "BabyRoomDecoration",    // 16
    "PlayingScene",          // 17
    "CookingScene",          // 18
    "MiniGameCash",          // 19
    "GroceryScene",          // 20
    "BabyCrawlingMiniGame",  // 21
    "BagPack",               // 22
    "BagPacking",            // 23
    "MomSpa",                // 24
    "MomHairSpa",            // 25
    "MomDressing",           // 26
    "MomMakeOver",           // 27
    "MomRoomDecoration",     // 28
    "MiniGameSelection",     // 29
};

}  // namespace nestling
