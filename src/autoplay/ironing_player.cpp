// The ironing, played as a child would: once the hint shows at the iron, the child takes the
// iron and goes over the cloth on the board from side to side, row by row, until the cloth
// slides away smooth; so for each cloth until Next and the reward board come, and then the
// board's coins, which lead on to the folding.
#include <array>
#include <optional>
#include <string>

#include "autoplay/players.h"
#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

constexpr float kPause = 0.4f;            // before taking the iron
constexpr float kNextClothWithin = 4.0f;  // a cloth's leaving, the pause and the next coming
constexpr float kHalfCloth = 120.0f;      // of what the child goes over, screen units
constexpr float kRow = 40.0f;             // about half the iron's width on screen
constexpr float kMovedAway = 4.0f;        // screen units: the cloth is leaving

constexpr std::array<const char*, 5> kClothes = {"Shirt", "Dress", "Trousers", "Skirt", "Onesie"};

// The cloth on the board: the one on the screen (the others wait, or went, off it).
std::string cloth_on_board(const Child& child) {
    for (const char* cloth : kClothes)
        if (child.sees(cloth)) return cloth;
    return "";
}

}  // namespace

Play play_ironing(Child& child) {
    while (!child.sees("Next")) {
        co_await child.until([&] { return child.sees("Arrow") || child.sees("Next"); },
                             kNextClothWithin, "a cloth to iron");
        if (child.sees("Next")) break;
        co_await child.wait(kPause);
        const std::string cloth = cloth_on_board(child);
        const std::optional<Vec2> at = child.where(cloth);
        const std::optional<Vec2> iron = child.where("Iron");
        if (!at || !iron) {
            child.fail("cannot see the iron and a cloth");
            co_await child.ticks(1);
        }
        auto gone = [&child, cloth, from = *at] {
            const std::optional<Vec2> now = child.where(cloth);
            return !now || from.x - now->x > kMovedAway;
        };
        const Child::Cover area{{at->x - kHalfCloth, at->y + kHalfCloth},
                                {at->x + kHalfCloth, at->y - kHalfCloth},
                                kRow};
        co_await child.cover(*iron, area, gone);
        co_await child.ticks(1);
    }
    co_await collect_reward_board(child, 3.0f);
}

}  // namespace nestling::autoplay
