#pragma once
// The saved keys the game reads and writes. Booleans are int 1 or 0, tested for equality with 1.
// Lock keys are the lock overlay object's own name, so those names are unique across the game.
#include <string>

namespace nestling::saved_keys {

inline constexpr const char* kTotalCoins = "TotalCoins";  // int, the coin balance
// string, the language chosen on the main menu's flag button ("es"); unset until it is used
inline constexpr const char* kLanguage = "Language";
// Gift flags: nothing in the game writes them; a gift lock opens when its flag is 1.
inline constexpr const char* kGiftCrib = "GiftCrib";
inline constexpr const char* kGiftToy = "GiftToy";
inline constexpr const char* kGiftBag = "GiftBag";

// Achievements: K is the achievement's key, N the name shown in its list row.
inline std::string achievement_progress(const std::string& key) { return key; }  // float
inline std::string achievement_unlocked(const std::string& key) { return key + "unlock"; }
inline std::string achievement_claimed(const std::string& name) { return "is" + name; }

}  // namespace nestling::saved_keys
