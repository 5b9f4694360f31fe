// The kitchen's player: picks the fruit plate, cuts the fruit along each guide line as it shows
// (a sweep of the knife's blade from the line's top to its bottom), carries each slice to its
// place on the plate, then each plated slice to mom's mouth; then Next and the board's coins.
#include <cmath>
#include <optional>
#include <string>

#include "autoplay/players.h"
#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

constexpr int kSlices = 4;
constexpr int kLines = 3;
// How far past the ends of a guide line's middle a sweep starts and ends (screen units).
constexpr float kSweepReach = 110.0f;
constexpr int kSweepMotions = 30;  // half a second down the line
constexpr int kCarrySteps = 40;

// A slice this near mom's mouth (screen units) is being eaten.
constexpr float kAtMouth = 60.0f;

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

bool still_on_plate(const Child& child, const std::string& place) {
    const std::optional<Vec2> at = child.where(place);
    const std::optional<Vec2> mouth = child.where("EatingColl");
    if (!at || !mouth) return false;
    return std::hypot(at->x - mouth->x, at->y - mouth->y) > kAtMouth;
}

Play sweep_line(Child& child, int line) {
    const std::string name = numbered("WhiteLine", line);
    co_await child.until([&] { return child.sees(name) && child.sees("Knife"); }, 6.0f, name);
    co_await child.sweep_down("Knife", "KnifeColl", name, kSweepReach, kSweepMotions);
    co_await child.wait(0.4f);
}

}  // namespace

Play play_cooking(Child& child) {
    co_await child.until([&] { return child.sees("Dish1"); }, 4.0f, "the dish grid");
    co_await child.wait(1.8f);  // the list scrolls to its end and back
    co_await child.tap("Dish1");

    for (int line = 1; line <= kLines; ++line) co_await sweep_line(child, line);

    co_await child.until([&] { return child.sees("ArrowToPlate"); }, 4.0f, "the plate");
    // The slices lie close together: a finger on one may pick up its neighbour, which goes to
    // its own place just the same. Carry whatever is left until none is.
    for (int turn = 0; turn < 2 * kSlices; ++turn) {
        bool carried = false;
        for (int k = 1; k <= kSlices && !carried; ++k) {
            const std::string slice = numbered("S", k);
            if (!child.sees(slice)) continue;
            co_await child.carry(slice, slice + "a", kCarrySteps);
            co_await child.wait(0.4f);
            carried = true;
        }
        if (!carried) break;
    }

    co_await child.until([&] { return child.sees("ArrowToEatFruit"); }, 4.0f, "the plate at mom");
    for (int turn = 0; turn < 2 * kSlices && !child.sees("Next"); ++turn) {
        for (int k = 1; k <= kSlices; ++k) {
            const std::string place = numbered("S", k) + "a";
            if (!still_on_plate(child, place)) continue;
            co_await child.carry(place, "EatingColl", kCarrySteps);
            co_await child.wait(0.5f);
            break;
        }
    }
    co_await child.until([&] { return child.sees("Next"); }, 4.0f, "Next");
    co_await child.wait(1.8f);
    co_await child.tap("Next");
    co_await collect_reward_board(child, 4.0f);
}

}  // namespace nestling::autoplay
