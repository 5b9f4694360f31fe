// The kitchen's players: the note-catching game (tap the lowest note on screen, again and
// again, until time is up; then go shopping) and the shop (find each picture of the list on the
// shelf, paging it along, and carry it to the bag; then the board's coins).
#include "autoplay/players.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

// A child's pause between one tap and the next.
constexpr float kTapPause = 0.25f;
// Notes this far above the bottom of the screen are still worth a tap (screen units).
constexpr float kLowest = 40.0f;

// The list's slots that count (the sixth only shows a product).
constexpr int kListSlots = 5;
constexpr int kShelfPages = 4;
// A product is carried to the bag in about two thirds of a second.
constexpr int kCarrySteps = 40;
// What lies this near the bag (screen units) is in it already.
constexpr float kInBag = 170.0f;

// The pictures the list asks for now.
std::set<std::string> wanted(const Child& child) {
    std::set<std::string> out;
    for (int k = 1; k <= kListSlots; ++k) {
        const std::string p = child.picture("Slot" + std::to_string(k));
        if (!p.empty()) out.insert(p);
    }
    return out;
}

// A product on the shelf in view that the list asks for.
std::optional<Seen> on_the_shelf(const Child& child, const std::set<std::string>& list, Vec2 bag) {
    for (const Seen& s : child.seen_starting_with("")) {
        if (s.name.rfind("Slot", 0) == 0 || !list.count(child.picture(s.name))) continue;
        if (std::hypot(s.at.x - bag.x, s.at.y - bag.y) < kInBag) continue;
        return s;
    }
    return std::nullopt;
}

bool board_up(const Child& child) { return child.sees("Coin1") || child.sees("Coin5"); }

}  // namespace

Play play_cash(Child& child) {
    co_await child.until([&] { return child.sees("Countdown"); }, 3.0f, "the countdown");
    // Catch the lowest note on screen, again and again, until the pop-up says time is up.
    while (!child.sees("PopUp")) {
        std::vector<Seen> notes = child.seen_starting_with("money");
        std::erase_if(notes, [](const Seen& n) { return n.at.y < kLowest; });
        if (notes.empty()) {
            co_await child.ticks(2);
            continue;
        }
        auto lower = [](const Seen& a, const Seen& b) { return a.at.y < b.at.y; };
        const auto lowest = std::min_element(notes.begin(), notes.end(), lower);
        co_await child.tap_at(lowest->at);
        co_await child.wait(kTapPause);
    }
    co_await child.wait(0.6f);
    co_await child.tap("Shop");
    co_await child.until([&] { return child.scene() != "MiniGameCash"; }, 2.0f, "the shop");
}

}  // namespace nestling::autoplay

namespace nestling::autoplay {

Play play_grocery(Child& child) {
    // The shelf slides in, and the hint shows the way to the bag.
    co_await child.until([&] { return child.sees("Arrow") && child.sees("bag"); }, 4.0f,
                         "the shelf and the bag");
    int page = 0, towards = 1;
    for (int turn = 0; turn < 80 && child.scene() == "GroceryScene"; ++turn) {
        if (board_up(child) || child.sees("Complete")) {
            co_await collect_reward_board(child, 4.0f);
            co_return;
        }
        if (child.sees("MoreCash")) {  // the cash ran out: catch some more
            co_await child.tap("MoreCash");
            co_return;
        }
        const std::optional<Vec2> bag = child.where("bag");
        const std::set<std::string> list = wanted(child);
        const std::optional<Seen> product = bag ? on_the_shelf(child, list, *bag) : std::nullopt;
        if (product) {
            co_await child.drag(product->at, *bag, kCarrySteps);
            co_await child.wait(1.1f);  // the slot is ticked and takes the next product
            continue;
        }
        // Not on this page: turn to the next, back and forth along the shelf.
        if (page + towards < 0 || page + towards >= kShelfPages) towards = -towards;
        co_await child.tap(towards > 0 ? "ShelfNext" : "ShelfBack");
        page += towards;
        co_await child.wait(0.5f);
    }
    if (child.scene() == "GroceryScene") child.fail("could not find the list's products");
}

}  // namespace nestling::autoplay
