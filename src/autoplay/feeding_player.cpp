// Baby feeding, read off the screen step by step, over three passes of the scene: a cupcake
// bitten three times, then the cereal (flour and water poured into the bowl, stirred, three
// spoonfuls), then the milk (the cap off, the powder and the water poured in, the bottle taken
// to the baby's mouth); after each, the tissue wiped across the baby's face until it is clean
// and the scene starts again. Then Next, and the five coins of the reward board, which leads
// back to the hub.
#include <string>
#include <vector>

#include "autoplay/players.h"
#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

constexpr float kPause = 0.3f;
// How far either side the spoon goes while stirring: the bowl's width.
constexpr float kStirReach = 60.0f;

// The foods, in the order the passes feed them, with what the child remembers of each.
struct Food {
    const char* button;
    const char* fed;
};
constexpr Food kFoods[] = {
    {"CupcakeBtn", "fed the baby a cupcake"},
    {"CerealBtn", "fed the baby cereal"},
    {"MilkBtn", "fed the baby milk"},
};

// Wipes the face with the tissue as the hand over it shows, until the scene starts again.
Play wipe_face(Child& child) {
    co_await child.wait(kPause);
    // (Named: a braced list inside co_await trips GCC 12.)
    const Child::RubShown wipe{"TissuePaper", "", "WipeHint", "Dirt2"};
    co_await child.rub_as_shown(wipe, [&] { return !child.sees("Barbg"); });
    co_await child.until([&] { return !child.sees("Barbg"); }, 2.0f, "the clean face");
}

// Holds the spoon and stirs from side to side until the bowl moves before the baby.
Play stir(Child& child) {
    const auto spoon = child.where("Spoon");
    if (!spoon) {
        child.fail("cannot see the spoon");
        co_await child.ticks(1);
    }
    const Child::Rub sideways{.from = {spoon->x - kStirReach, spoon->y},
                              .to = {spoon->x + kStirReach, spoon->y}};
    co_await child.rub(*spoon, sideways, [&] { return child.sees("EatingSpoon"); });
}

Play bite(Child& child, const std::string& snack) {
    for (int k = 0; k < 3 && child.sees(snack); ++k) {
        co_await child.tap(snack);
        co_await child.wait(kPause);
    }
}

Play spoonfuls(Child& child) {
    for (int k = 0; k < 3 && child.sees("EatingSpoon"); ++k) {
        co_await child.tap("EatingSpoon");
        co_await child.wait(2.0f);  // to the mouth, swallowed, back
    }
}

Play choose_food(Child& child) {
    for (const Food& food : kFoods) {
        if (child.remembers(food.fed)) continue;
        co_await child.tap(food.button);
        child.remember(food.fed);
        co_await child.wait(0.8f);  // the grid slides away
        co_return;
    }
    co_await child.tap("Next");
    co_await child.wait(0.8f);  // the board's coins drop into place
}

// Whether `item` is there to be taken: it and its pointer `item` + "Hint" are seen.
bool offered(const Child& child, const std::string& item) {
    return child.sees(item) && child.sees(item + "Hint");
}

}  // namespace

Play play_feeding(Child& child) {
    co_await child.wait(kPause);  // a look at the scene first
    while (child.scene() == "BabyFeeding") {
        if (reward_board_shown(child)) {
            co_await collect_reward_board(child, 1.0f);
            continue;
        }
        if (offered(child, "TissuePaper")) {
            co_await wipe_face(child);
        } else if (child.sees("CupcakeHint")) {
            co_await bite(child, "Cupcake");
        } else if (offered(child, "FlourPack")) {
            co_await child.carry("FlourPack", "bowl", 12);
        } else if (offered(child, "waterJug")) {
            co_await child.carry("waterJug", "bowl", 12);
        } else if (offered(child, "Spoon") && !child.sees("EatingSpoon")) {
            co_await stir(child);
        } else if (child.sees("EatingSpoon")) {
            co_await spoonfuls(child);
        } else if (child.sees("ArrowCap")) {
            co_await child.tap("FeederCap");
        } else if (offered(child, "MilkPowder")) {
            co_await child.carry("MilkPowder", "Feeder", 12);
        } else if (offered(child, "WaterFeeder")) {
            co_await child.carry("WaterFeeder", "Feeder", 12);
        } else if (offered(child, "Feeder")) {
            co_await child.carry("Feeder", "FeederDrink", 12);
        } else if (child.sees("CupcakeBtn")) {
            co_await choose_food(child);
        } else {
            co_await child.wait(kPause);
            continue;
        }
        co_await child.wait(kPause);
    }
}

}  // namespace nestling::autoplay
