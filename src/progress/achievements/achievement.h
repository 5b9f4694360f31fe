#pragma once
// One goal of the achievements panel: progress reported against its key adds up towards its
// target; reaching it offers a claim that pays its reward in coins. The catalogue is content.
#include <cstdio>
#include <string>

#include "platform/render/sprite.h"

namespace nestling {

struct Achievement {
    std::string Key;          // progress and the unlock flag are saved under it
    std::string Name;         // shown; the claim flag is saved under "is" + Name
    std::string Description;  // shown
    Sprite IconIncomplete, IconComplete;
    int RewardPoints = 0;  // coins paid on claim
    float TargetProgress = 0.0f;
};

// Progress and targets as the panel and the notices show them: the shortest form of the number
// ("10", "2.5").
inline std::string achievement_number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace nestling
