#pragma once
// The keys of the game's achievements, one per family of mini-games and two milestones: what a
// finished game reports to and what the catalogue lists. Progress and flags are saved under
// them, so they never change.
namespace nestling::achievement_keys {

inline constexpr const char* kBath = "bath";
inline constexpr const char* kCheckup = "checkup";
inline constexpr const char* kFeeding = "feeding";
inline constexpr const char* kDressing = "dressing";
inline constexpr const char* kKitchen = "kitchen";
inline constexpr const char* kHousework = "housework";
inline constexpr const char* kPainting = "painting";
inline constexpr const char* kRunner = "runner";
inline constexpr const char* kMomCare = "momcare";
inline constexpr const char* kRooms = "rooms";
inline constexpr const char* kShop = "shop";
// Every finished game counts towards both milestones.
inline constexpr const char* kGames = "games";
inline constexpr const char* kAllGames = "allgames";

// What one finished game adds: 10 to its family's key, 1 to each milestone.
inline constexpr float kFamilyStep = 10.0f;
inline constexpr float kMilestoneStep = 1.0f;

}  // namespace nestling::achievement_keys
