#include "autoplay/achievements_play.h"

#include <optional>

namespace nestling::autoplay {
namespace {

constexpr float kSlideIn = 0.6f;  // the card takes 0.5 s to come down

}  // namespace

Play visit_achievements(Child& child) {
    if (!child.sees("Achievements Button")) co_return;
    co_await child.tap("Achievements Button");
    co_await child.until([&] { return child.sees("CloseAchievements"); }, 2.0f,
                         "the achievements panel");
    co_await child.wait(kSlideIn);
    // Completed rows show their claim button until it is tapped; one row a tap.
    for (int claims = 0; claims < 16; ++claims) {
        const std::optional<Vec2> claim = child.where("ClaimButton");
        if (!claim) break;
        co_await child.tap_at(*claim);
        co_await child.wait(0.6f);
    }
    co_await close_achievements(child);
}

Play close_achievements(Child& child) {
    if (!child.sees("CloseAchievements")) co_return;
    co_await child.wait(kSlideIn);
    co_await child.tap("CloseAchievements");
    co_await child.until([&] { return !child.sees("CloseAchievements"); }, 2.0f,
                         "the achievements panel to close");
}

}  // namespace nestling::autoplay
