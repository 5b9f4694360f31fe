// The kitchen's player: cooks every dish the grid offers, one after the other (each after the
// first reloads the scene straight into its stage), then Next and the board's coins. It cooks
// the fruit plate again (twice at most) until it has cut a fruit both ways.
//
//   fruit plate  cuts the fruit along each guide line as it shows (a sweep of the knife's blade
//                from the line's top to its bottom), or, when the pointer shows over the fruit,
//                carries the knife onto the piece it points at, stroke after stroke; then
//                carries each slice to its place on the plate, and each plated slice to mom's
//                mouth
//   warm milk    taps the knob, carries the pan onto the stove, the carton onto it, taps the
//                knob again once its pointer is back, carries the pan onto the glass and the
//                glass to mom
//   sandwich     carries each filling as its hint shows to its place on the bread, the sauce
//                bottle onto the bread, then taps the sandwich until mom has eaten it
//   soup         taps the knob, carries the pot onto the stove and then each thing that comes
//                (the oil, the flour, five bowls of vegetables, the salt, the pepper), stirs with
//                the spoon until it is taken away, taps the knob again, carries the pot onto the
//                bowl and the spoon to mom, twice
//   juice        sweeps the knife down each orange's cut path, carries the three pieces into
//                the juicer, taps its button, carries the jug to the glass and the glass to mom
//
// Each step is read off the screen (the hint or pointer that shows), so it also finishes a
// visit someone else began.
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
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

// The fruit plate's two ways of cutting, as the child remembers having cut, and its plates again.
constexpr const char* kCutAlongLines = "cut a fruit along the lines";
constexpr const char* kCutByStrokes = "cut a fruit by strokes";
constexpr const char* kFruitAgain[] = {"cooked the fruit plate again", "and again"};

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
        if (!child.sees(name) || !child.sees("knife")) continue;
        co_await child.sweep_down("knife", "KnifeColl", name, kSweepReach, kSweepMotions);
        co_await child.wait(kPause);
        child.remember(kCutAlongLines);
        did = true;
        co_return;
    }
}

// The knife-stroke way: the pointer shows over the piece that the knife's next stroke cuts.
Play chop_a_piece(Child& child, bool& did) {
    did = false;
    if (!child.sees("ArrowToFruit") || !child.sees("knife")) co_return;
    co_await child.carry("knife", "ArrowToFruit", kCarrySteps);
    co_await child.wait(kPause);
    child.remember(kCutByStrokes);
    did = true;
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
    if (!did) co_await chop_a_piece(child, did);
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

// Plays the first of `cues` the screen shows.
Play follow_cues(Child& child, std::span<const Cue> cues, bool& did) {
    did = false;
    for (const Cue& cue : cues) {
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

Play warm_milk_step(Child& child, bool& did) { co_await follow_cues(child, kMilkCues, did); }

// --- The soup ----------------------------------------------------------------------------------

constexpr Cue kSoupCues[] = {
    {"Arrow1", "btnoff", nullptr},  // the knob, to light the fire and to put it out
    {"PanHint", "pan", "StoveColl"},
    {"OilHint", "oil", "StoveColl"},
    {"FlourHint", "flour", "StoveColl"},
    {"garlic1Hint", "garlic1", "StoveColl"},
    {"greenchiliHint", "greenchili", "StoveColl"},
    {"onionHint", "onion", "StoveColl"},
    {"parsleyHint", "parsley", "StoveColl"},
    {"tomamtoHint", "tomamto", "StoveColl"},
    {"saltHint", "salt", "StoveColl"},
    {"peperHint", "peper", "StoveColl"},
    {"PanPourHint", "pan", "bowl"},
    {"SpoonHint", "spoon", "EatingColl"},
};
// How far either side of the pot's middle the spoon goes round, and how high above it.
constexpr float kStirReach = 45.0f;
constexpr float kStirAbove = 40.0f;

// Takes the spoon over to the pot and stirs from side to side until the spoon is taken away.
Play stir_the_soup(Child& child, bool& did) {
    did = false;
    const std::optional<Vec2> spoon = child.where("Spoon");
    const std::optional<Vec2> pot = child.where("pan");
    if (!child.sees("ArrowZ") || !spoon || !pot) co_return;
    const float y = pot->y + kStirAbove;
    const Child::Rub round{
        .from = {pot->x - kStirReach, y}, .to = {pot->x + kStirReach, y}, .reach_seconds = 0.3f};
    co_await child.rub(*spoon, round, [&] { return !child.sees("Spoon"); });
    co_await child.wait(kPause);
    did = true;
}

Play soup_step(Child& child, bool& did) {
    co_await stir_the_soup(child, did);
    if (!did) co_await follow_cues(child, kSoupCues, did);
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

// --- The juice ---------------------------------------------------------------------------------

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

Play juice_step(Child& child, bool& did) {
    co_await cut_an_orange(child, did);
    if (!did) co_await load_the_juicer(child, did);
    if (!did) co_await run_the_juicer(child, did);
    if (!did) co_await serve_the_juice(child, did);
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
    {"Dish5", "Soup", "cooked the soup", soup_step},
    {"Dish6", "JuiceMaking", "pressed the juice", juice_step},
};

// The grid scrolls to its end and back as it comes; a finger may have scrolled it since.
Play tap_a_dish(Child& child, const std::string& tile) {
    co_await child.wait(1.8f);
    // Down the list to its top, then up to its end: the dish is at one end or the other.
    for (const float way : {1.0f, -1.0f}) {
        if (child.sees(tile)) break;
        const std::optional<Vec2> grid = child.where("Grid");
        if (!grid) co_return;
        co_await child.drag({grid->x, grid->y + 150.0f * way}, {grid->x, grid->y - 150.0f * way},
                            20);
        co_await child.wait(0.3f);
    }
    if (child.sees(tile)) co_await child.tap(tile);
    co_await child.wait(0.5f);
}

// The next dish not cooked yet in this round, or nullptr once all have been; the fruit plate
// again while the child has cut only one way (`again`: the fact to remember for it).
const Dish* next_dish(const Child& child, const char*& again) {
    again = nullptr;
    const Dish& fruit = kDishes[0];
    if (child.remembers(fruit.cooked) &&
        !(child.remembers(kCutAlongLines) && child.remembers(kCutByStrokes)))
        for (const char* fact : kFruitAgain)
            if (!child.remembers(fact)) {
                again = fact;
                return &fruit;
            }
    for (const Dish& dish : kDishes)
        if (!child.remembers(dish.cooked)) return &dish;
    return nullptr;
}

void forget_the_visit(Child& child) {
    for (const Dish& d : kDishes) child.forget(d.cooked);
    for (const char* fact : {kCutAlongLines, kCutByStrokes}) child.forget(fact);
    for (const char* fact : kFruitAgain) child.forget(fact);
}

}  // namespace

Play play_cooking(Child& child) {
    for (int turn = 0; turn < 1000 && child.scene() == "CookingScene"; ++turn) {
        if (child.sees("Coin1") || child.sees("Coin5")) {
            co_await collect_reward_board(child, 4.0f);
            co_return;
        }
        if (child.sees("Grid")) {
            // Without Next the grid is the start of a visit: nothing is cooked yet.
            if (!child.sees("Next")) forget_the_visit(child);
            const char* again = nullptr;
            const Dish* dish = next_dish(child, again);
            if (!dish && child.sees("Next")) {
                co_await child.wait(1.8f);   // the grid comes back with its scroll
                co_await child.tap("Next");  // the reward board
                co_await collect_reward_board(child, 4.0f);
                co_return;
            }
            if (dish) {
                child.remember(again ? again : dish->cooked);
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
