// The folding, played as a child would: each cloth that the hint points at is tapped until the
// hint goes (four taps fold it), until Next and the reward board come; then the board's coins.
#include <array>
#include <string>

#include "autoplay/players.h"
#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

// A child's pause before the first tap on a cloth, and between taps.
constexpr float kPause = 0.4f;
constexpr float kTapPause = 0.5f;
// From a folded cloth to the next one ready to fold: the pile's hop and the next cloth's coming.
constexpr float kNextClothWithin = 4.0f;

// The clothes in the order they come; each takes its taps on a clear sheet over it.
constexpr std::array<const char*, 4> kClothTaps = {"ShirtTap", "DressTap", "OnesieTap",
                                                   "JumperTap"};

// The cloth on the counter: the last one that came, drawn over those folded before it.
std::string cloth_on_counter(const Child& child) {
    std::string last;
    for (const char* tap : kClothTaps)
        if (child.sees(tap)) last = tap;
    return last;
}

}  // namespace

Play play_folding(Child& child) {
    while (!child.sees("Next")) {
        co_await child.until([&] { return child.sees("Arrow") || child.sees("Next"); },
                             kNextClothWithin, "a cloth to fold");
        if (child.sees("Next")) break;
        co_await child.wait(kPause);
        while (child.sees("Arrow")) {
            co_await child.tap(cloth_on_counter(child));
            co_await child.wait(kTapPause);
        }
    }
    co_await collect_reward_board(child, 3.0f);
}

}  // namespace nestling::autoplay
