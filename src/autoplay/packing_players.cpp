// The bag and the suitcase, packed as a child would: each thing whose hint shows is carried
// into the bag (which leads on to the suitcase by itself), then each thing in the bookcase onto
// its print in the open suitcase, and the reward board's coins.
#include <array>
#include <string>

#include "autoplay/players.h"
#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

// A child's pause between one thing and the next, and the motions of a carry (a tick apart).
constexpr float kPause = 0.3f;
constexpr int kCarrySteps = 30;

constexpr std::array<const char*, 6> kBabyThings = {"Bottle", "Teddy", "SafetyPin",
                                                    "Lotion", "Socks", "Book"};
constexpr std::array<const char*, 6> kTravelThings = {"Shirt",  "Trousers",   "Shoes",
                                                      "Lotion", "Toothbrush", "Teddy"};

// The baby's thing whose hint shows, or "" when none does.
std::string hinted(const Child& child) {
    for (const char* thing : kBabyThings)
        if (child.sees(std::string(thing) + "Hint")) return thing;
    return "";
}

}  // namespace

Play play_bag_pack(Child& child) {
    while (child.scene() == "BagPack") {
        co_await child.until([&] { return !hinted(child).empty(); }, 3.0f, "a thing's hint");
        const std::string thing = hinted(child);
        co_await child.wait(kPause);
        co_await child.carry(thing, "BagFront", kCarrySteps);
        co_await child.until([&] { return !child.sees(thing); }, 1.0f, thing + " in the bag");
    }
}

Play play_suitcase(Child& child) {
    // Read off the screen: what is still in the bookcase goes onto its print in the case.
    for (const char* thing : kTravelThings) {
        if (!child.sees(thing)) continue;
        co_await child.wait(kPause);
        co_await child.carry(thing, std::string(thing) + "Print", kCarrySteps);
        co_await child.until([&] { return !child.sees(thing); }, 1.0f,
                             std::string(thing) + " in the suitcase");
    }
    co_await collect_reward_board(child, 3.0f);
}

}  // namespace nestling::autoplay
