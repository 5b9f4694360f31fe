// The kitchen's player: cooks every dish the grid offers, one after the other (each after the
// first reloads the scene straight into its stage), then Next and the board's coins.
//
//   fruit plate  cuts the fruit along each guide line as it shows (a sweep of the knife's blade
//                from the line's top to its bottom), carries each slice to its place on the
//                plate, then each plated slice to mom's mouth
//   warm milk    taps the knob, carries the pan onto the stove, the carton onto it, taps the
//                knob again once its pointer is back, carries the pan onto the glass and the
//                glass to mom
//   sandwich     carries each filling as its hint shows to its place on the bread, the sauce
//                bottle onto the bread, then taps the sandwich until mom has eaten it
//
// Each step is read off the screen (the hint or pointer that shows), so it also finishes a
// visit someone else began.
#include <cmath>
#include <iterator>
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
constexpr float kPause = 0.4f;

// A slice this near mom's mouth (screen units) is being eaten.
constexpr float kAtMouth = 60.0f;

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// One step of a dish, played if the screen shows it; `did` says whether it did.
using DishStep = Play (*)(Child&, bool& did);

bool still_on_plate(const Child& child, const std::string& place) {
    const std::optional<Vec2> at = child.where(place);
    const std::optional<Vec2> mouth = child.where("EatingColl");
    if (!at || !mouth) return false;
    return std::hypot(at->x - mouth->x, at->y - mouth->y) > kAtMouth;
}

// --- The fruit plate ---------------------------------------------------------------------------

Play cut_a_line(Child& child, bool& did) {
    did = false;
    for (int line = 1; line <= kLines; ++line) {
        const std::string name = numbered("WhiteLine", line);
        if (!child.sees(name) || !child.sees("Knife")) continue;
        co_await child.sweep_down("Knife", "KnifeColl", name, kSweepReach, kSweepMotions);
        co_await child.wait(kPause);
        did = true;
        co_return;
    }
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
        co_await child.wait(kPause);
        did = true;
        co_return;
    }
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
}

Play fruit_plate_step(Child& child, bool& did) {
    co_await cut_a_line(child, did);
    if (!did) co_await plate_a_slice(child, did);
    if (!did) co_await feed_a_slice(child, did);
}

// --- The warm milk -----------------------------------------------------------------------------

// What shows, and what the child then does with what.
struct Cue {
    const char* hint;
    const char* item;
    const char* to;  // nullptr: a tap on the item
};
constexpr Cue kMilkCues[] = {
    {"Arrow1", "btnoff", nullptr},  // the knob, to light the fire and to put it out
    {"PanHint", "pan", "StoveColl"},       {"MilkHint", "milk", "StoveColl"},
    {"PanPourHint", "pan", "glass-front"}, {"GlassHint", "glass-front", "EatingColl"},
};

Play warm_milk_step(Child& child, bool& did) {
    did = false;
    for (const Cue& cue : kMilkCues) {
        if (!child.sees(cue.hint) || !child.sees(cue.item)) continue;
        if (cue.to)
            co_await child.carry(cue.item, cue.to, kCarrySteps);
        else
            co_await child.tap(cue.item);
        co_await child.wait(kPause);
        did = true;
        co_return;
    }
}

// --- The sandwich ------------------------------------------------------------------------------

// The fillings in the order they are offered; filling k goes while its hint "VegAnim" + k
// shows.
constexpr const char* kFillings[] = {"Lettuce", "Tomato", "Cheese", "Cucumber", "Egg", "Bacon"};

Play sandwich_step(Child& child, bool& did) {
    did = true;
    for (int k = 1; k <= static_cast<int>(std::size(kFillings)); ++k) {
        if (!child.sees(numbered("VegAnim", k))) continue;
        const std::string filling = kFillings[k - 1];
        co_await child.carry(filling, filling + "a", kCarrySteps);
        co_await child.wait(kPause);
        co_return;
    }
    if (child.sees("SauceHint")) {
        co_await child.carry("sauce", "plate1", kCarrySteps);
        co_await child.wait(kPause);
        co_return;
    }
    if (child.sees("Arrow6")) {
        co_await child.tap("WholeSandwich");
        co_await child.wait(0.6f);
        co_return;
    }
    did = false;
}

// --- The grid ----------------------------------------------------------------------------------

struct Dish {
    const char* tile;    // its button on the grid
    const char* panel;   // what shows while it is cooked
    const char* cooked;  // what the child remembers once it chose it
    DishStep step;
};
constexpr Dish kDishes[] = {
    {"Dish1", "FruitScene", "cooked the fruit plate", fruit_plate_step},
    {"Dish3", "MilkBoiling", "cooked the warm milk", warm_milk_step},
    {"Dish4", "Sandwich", "cooked the sandwich", sandwich_step},
};

// The grid scrolls to its end and back as it comes; a finger may have scrolled it since.
Play tap_a_dish(Child& child, const std::string& tile) {
    co_await child.wait(1.8f);
    if (!child.sees(tile)) {
        const std::optional<Vec2> grid = child.where("Grid");
        if (!grid) co_return;
        // Down the list, back to its top.
        co_await child.drag({grid->x, grid->y + 150.0f}, {grid->x, grid->y - 150.0f}, 20);
        co_await child.wait(0.3f);
    }
    if (child.sees(tile)) co_await child.tap(tile);
    co_await child.wait(0.5f);
}

// The next dish not cooked yet in this round, or nullptr once all have been.
const Dish* next_dish(const Child& child) {
    for (const Dish& dish : kDishes)
        if (!child.remembers(dish.cooked)) return &dish;
    return nullptr;
}

}  // namespace

Play play_cooking(Child& child) {
    for (int turn = 0; turn < 200 && child.scene() == "CookingScene"; ++turn) {
        if (child.sees("Coin1") || child.sees("Coin5")) {
            co_await collect_reward_board(child, 4.0f);
            co_return;
        }
        if (child.sees("Grid")) {
            const Dish* dish = next_dish(child);
            if (!dish && child.sees("Next")) {
                co_await child.wait(1.8f);   // the grid comes back with its scroll
                co_await child.tap("Next");  // the reward board
                co_await collect_reward_board(child, 4.0f);
                co_return;
            }
            if (dish) {
                child.remember(dish->cooked);
                co_await tap_a_dish(child, dish->tile);
                continue;
            }
        }
        bool did = false;
        for (const Dish& dish : kDishes)
            if (!did && child.sees(dish.panel)) co_await dish.step(child, did);
        if (!did) co_await child.wait(0.3f);
    }
    if (child.scene() == "CookingScene") child.fail("could not cook every dish");
}

}  // namespace nestling::autoplay
