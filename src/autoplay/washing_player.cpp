// The clothes washing, read off the screen by its hints: the drawer tapped open and, after the
// pour, shut; each dirty cloth carried into the drum; the door and On tapped, and On again when
// it lights up; each washed cloth carried into the basket; in the yard each cloth onto its place
// on the line and each peg onto its place over it; then the reward board's coins.
#include <cmath>
#include <string>

#include "autoplay/players.h"
#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

constexpr int kClothes = 6;
// A child's pause between one thing and the next, and the motions of a carry (a tick apart).
constexpr float kPause = 0.3f;
constexpr int kCarrySteps = 30;
// A washed cloth this close to the basket's mouth (screen units) is in the basket already.
constexpr float kInBasket = 120.0f;

// Carries prefix + n to its place (prefix + n + "a", or `to`) for each n it sees.
Play carry_each(Child& child, std::string prefix, std::string to) {
    for (int n = 1; n <= kClothes; ++n) {
        const std::string item = prefix + std::to_string(n);
        const std::string place = to.empty() ? item + "a" : to;
        if (!child.sees(item) || !child.sees(place)) continue;
        co_await child.wait(kPause);
        co_await child.carry(item, place, kCarrySteps);
        co_await child.until([&] { return !child.sees(item); }, 1.0f, item + " in its place");
    }
}

// The washed clothes still in the drum, each into the basket.
Play unload(Child& child) {
    for (int n = 1; n <= kClothes; ++n) {
        const std::string cloth = "suit" + std::to_string(n) + "a";
        const auto at = child.where(cloth), basket = child.where("SuitCol");
        if (!at || !basket || std::hypot(at->x - basket->x, at->y - basket->y) < kInBasket)
            continue;
        co_await child.wait(kPause);
        co_await child.carry(cloth, "SuitCol", kCarrySteps);
        co_await child.wait(kPause);
    }
}

Play tap_until_gone(Child& child, std::string what, std::string hint) {
    co_await child.wait(kPause);
    co_await child.tap(what);
    co_await child.until([&] { return !child.sees(hint); }, 1.0f, hint + " gone");
}

}  // namespace

Play play_washing(Child& child) {
    const auto some_hint = [&] {
        for (const char* hint : {"ArrowOfDrawer", "BucketArrow1", "DoorArrow1", "MachinOnArrow",
                                 "BucketArrow2", "ArrowToDry", "ArrowForPins"})
            if (child.sees(hint)) return true;
        return reward_board_shown(child);
    };
    for (int step = 0; step < 20 && !reward_board_shown(child); ++step) {
        co_await child.until(some_hint, 8.0f, "a hint");
        if (child.sees("ArrowOfDrawer")) {
            co_await tap_until_gone(child, child.sees("Drawer1") ? "Drawer1" : "Drawer2",
                                    "ArrowOfDrawer");
        } else if (child.sees("BucketArrow1")) {
            co_await carry_each(child, "suit", "");
        } else if (child.sees("DoorArrow1")) {
            co_await tap_until_gone(child, "DoorGlass", "DoorArrow1");
        } else if (child.sees("MachinOnArrow")) {
            co_await tap_until_gone(child, "On", "MachinOnArrow");
        } else if (child.sees("BucketArrow2")) {
            co_await unload(child);
        } else if (child.sees("ArrowToDry")) {
            co_await carry_each(child, "s", "");
        } else if (child.sees("ArrowForPins")) {
            co_await carry_each(child, "pin", "");
        }
    }
    co_await collect_reward_board(child, 3.0f);
}

}  // namespace nestling::autoplay
