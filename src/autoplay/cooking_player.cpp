// The kitchen's player: cooks each dish in turn, the scene starting again for each after the
// first, then Next and the board's coins.
//   fruit plate  cuts the fruit along each guide line as it shows (a sweep of the knife's blade
//                from the line's top to its bottom), carries each slice to its place on the
//                plate, then each plated slice to mom's mouth;
//   juice        sweeps the knife down each orange's cut path, carries the three pieces into
//                the juicer, taps its button, carries the jug to the glass and the glass to mom.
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

// The dishes in the order the player cooks them, with what it remembers of each.
struct Dish {
    const char* tile;
    const char* cooked;
};
constexpr Dish kDishes[] = {
    {"Dish1", "cooked the fruit plate"},
    {"Dish6", "pressed the juice"},
};

const Dish* next_dish(const Child& child) {
    for (const Dish& d : kDishes)
        if (!child.remembers(d.cooked)) return &d;
    return nullptr;
}

// The grid scrolls to its end and back as it comes; a finger may have scrolled it since.
Play pick(Child& child, const Dish& dish) {
    co_await child.wait(1.8f);
    if (!child.sees(dish.tile)) {
        const std::optional<Vec2> grid = child.where("Grid");
        if (!grid) co_return;
        // Up and down the list: the dish is at one end or the other.
        const float way = child.remembers(std::string("scrolled for ") + dish.tile) ? -1 : 1;
        child.remember(std::string("scrolled for ") + dish.tile);
        co_await child.drag({grid->x, grid->y + 150.0f * way}, {grid->x, grid->y - 150.0f * way},
                            20);
        co_await child.wait(0.3f);
    }
    if (!child.sees(dish.tile)) co_return;
    child.remember(dish.cooked);
    co_await child.tap(dish.tile);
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

// --- The juice --------------------------------------------------------------------------------

bool near(const Child& child, const std::string& a, const std::string& b, float within) {
    const std::optional<Vec2> p = child.where(a), q = child.where(b);
    return p && q && std::hypot(p->x - q->x, p->y - q->y) < within;
}

constexpr float kOnPlate = 200.0f;  // a piece this near the plate is still on it

Play cut_an_orange(Child& child, bool& did) {
    did = false;
    if (!child.sees("ArrowKnife") || !child.sees("knifeJ")) co_return;
    for (const char* path : {"Orange1Path", "Orange2Path"}) {
        if (!child.sees(path)) continue;
        co_await child.wait(0.6f);  // the knife bounces in as its pointer shows
        co_await child.sweep_down("knifeJ", "juicecol", path, kSweepReach, kSweepMotions);
        co_await child.wait(0.5f);
        did = true;
        co_return;
    }
}

Play load_the_juicer(Child& child, bool& did) {
    did = false;
    if (!child.sees("ArrowToJug")) co_return;
    for (const char* piece : {"right", "left", "left2"}) {
        if (!near(child, piece, "JuicePlate", kOnPlate)) continue;
        co_await child.carry(piece, "machinecol", kCarrySteps);
        co_await child.wait(0.5f);
        did = true;
        co_return;
    }
}

// Once the plate has gone the juicer is loaded (or closing its lid, and the tap comes again).
Play run_the_juicer(Child& child, bool& did) {
    did = false;
    if (!child.sees("JuicBtn") || child.sees("JuicePlate") || child.sees("Glass")) co_return;
    co_await child.wait(0.4f);
    co_await child.tap("JuicBtn");
    co_await child.wait(1.0f);
    did = true;
}

Play serve_the_juice(Child& child, bool& did) {
    did = false;
    if (child.sees("ArrowfromJug") && child.sees("jug") && child.sees("Glass")) {
        co_await child.carry("jug", "Glass", kCarrySteps);
        co_await child.wait(1.0f);
        did = true;
    } else if (child.sees("GlassToDrink") && child.sees("Glass")) {
        co_await child.carry("Glass", "EatingColl", kCarrySteps);
        co_await child.wait(1.0f);
        did = true;
    }
}

}  // namespace

Play play_cooking(Child& child) {
    // Reads each next step off the screen, so that it also finishes a visit someone else began.
    for (int turn = 0; turn < 160 && child.scene() == "CookingScene"; ++turn) {
        if (child.sees("Coin1") || child.sees("Coin5")) {
            co_await collect_reward_board(child, 4.0f);
            co_return;
        }
        if (child.sees("Grid")) {
            // Without Next the grid is the start of a visit: nothing is cooked yet.
            if (!child.sees("Next"))
                for (const Dish& d : kDishes) child.forget(d.cooked);
            if (const Dish* dish = next_dish(child)) {
                co_await pick(child, *dish);
                continue;
            }
        }
        if (child.sees("Next")) {
            co_await child.wait(1.8f);   // the grid comes back with its scroll
            co_await child.tap("Next");  // the reward board
            co_await collect_reward_board(child, 4.0f);
            co_return;
        }
        bool did = false;
        co_await cut_a_line(child, did);
        if (!did) co_await plate_a_slice(child, did);
        if (!did) co_await feed_a_slice(child, did);
        if (!did) co_await cut_an_orange(child, did);
        if (!did) co_await load_the_juicer(child, did);
        if (!did) co_await run_the_juicer(child, did);
        if (!did) co_await serve_the_juice(child, did);
        if (did) continue;
        co_await child.wait(0.3f);
    }
    if (child.scene() == "CookingScene") child.fail("could not finish the dishes");
}

}  // namespace nestling::autoplay
