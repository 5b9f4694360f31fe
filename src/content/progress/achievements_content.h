#pragma once
// The achievements overlay, which lives across scenes: the persistent "Achievements Button"
// with its red counter, the panel it opens, the two notice banners and the reporter, all under
// "Achievement Handler" (whose child 0 is their interface layer).
#include <span>
#include <vector>

#include "progress/achievements/achievement.h"

namespace nestling {

class Assets;
class Engine;
class Object;

// The game's achievements: one per family of mini-games and two milestones, in the panel's
// order.
struct AchievementEntry {
    const char* key;
    const char* name;
    const char* description;
    int reward;    // coins
    float target;  // progress; a finished game adds 10 to its family's, 1 to each milestone
};
std::span<const AchievementEntry> achievement_entries();
// The same with their pictures, as the panel holds them.
std::vector<Achievement> achievement_catalogue(Assets& art);

// Makes the overlay the first time a run asks for it; later calls find it.
Object& achievements_overlay(Engine& engine);
// Makes the overlay if need be and shows the button at its place (the splash, the loading
// screen and the hub hide it by scaling it to nothing).
void show_achievements_button(Engine& engine);
// A tap on `button` reports to the achievements through the achievements button's LevelUp (the
// bath's Next counts a finished bath that way).
void bind_level_up(Object& button);

}  // namespace nestling
