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

// The grid scrolls to its end and back as it comes; a finger may have scrolled it since.
Play pick_the_fruit_plate(Child& child) {
    co_await child.wait(1.8f);
    if (!child.sees("Dish1")) {
        const std::optional<Vec2> grid = child.where("Grid");
        if (!grid) co_return;
        // Down the list, back to its top.
        co_await child.drag({grid->x, grid->y + 150.0f}, {grid->x, grid->y - 150.0f}, 20);
        co_await child.wait(0.3f);
    }
    if (child.sees("Dish1")) co_await child.tap("Dish1");
    co_await child.wait(0.5f);
}

// Each of these plays one step if the screen shows it, and says in `did` whether it did.
Play cut_a_line(Child& child, bool& did) {
    did = false;
    for (int line = 1; line <= kLines; ++line) {
        const std::string name = numbered("WhiteLine", line);
        if (!child.sees(name) || !child.sees("Knife")) continue;
        co_await child.sweep_down("Knife", "KnifeColl", name, kSweepReach, kSweepMotions);
        co_await child.wait(0.4f);
        did = true;
        co_return;
    }
    co_return;
}

// The slices lie close together: a finger on one may pick up its neighbour, which goes to its
// own place just the same.
Play plate_a_slice(Child& child, bool& did) {
    did = false;
    if (!child.sees("ArrowToPlate") && !child.sees("Plate")) co_return;
    for (int k = 1; k <= kSlices; ++k) {
        const std::string slice = numbered("S", k);
        if (!child.sees(slice) || !child.sees(slice + "a")) continue;
        co_await child.carry(slice, slice + "a", kCarrySteps);
        co_await child.wait(0.4f);
        did = true;
        co_return;
    }
    co_return;
}

Play feed_a_slice(Child& child, bool& did) {
    did = false;
    if (!child.sees("ArrowToEatFruit")) co_return;
    for (int k = 1; k <= kSlices; ++k) {
        const std::string place = numbered("S", k) + "a";
        if (!still_on_plate(child, place)) continue;
        co_await child.carry(place, "EatingColl", kCarrySteps);
        co_await child.wait(0.5f);
        did = true;
        co_return;
    }
    co_return;
}

}  // namespace

Play play_cooking(Child& child) {
    // Reads each next step off the screen, so that it also finishes a visit someone else began.
    for (int turn = 0; turn < 80 && child.scene() == "CookingScene"; ++turn) {
        if (child.sees("Coin1") || child.sees("Coin5")) {
            co_await collect_reward_board(child, 4.0f);
            co_return;
        }
        if (child.sees("Next")) {
            co_await child.wait(1.8f);   // the grid comes back with its scroll
            co_await child.tap("Next");  // the reward board
            co_await collect_reward_board(child, 4.0f);
            co_return;
        }
        if (child.sees("Grid")) {
            co_await pick_the_fruit_plate(child);
            continue;
        }
        bool did = false;
        co_await cut_a_line(child, did);
        if (!did) co_await plate_a_slice(child, did);
        if (!did) co_await feed_a_slice(child, did);
        if (did) continue;
        co_await child.wait(0.3f);
    }
    if (child.scene() == "CookingScene") child.fail("could not finish the fruit plate");
}

}  // namespace nestling::autoplay
