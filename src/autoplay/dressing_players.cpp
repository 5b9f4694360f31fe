// The wardrobe players, reading the screen as a child would, then Next and the reward board's
// coins, which lead back to the hub:
//   the wardrobes  carry the item the guide's hand points at onto the baby (or the mother),
//                  tap a variant of the list that opens and close it, and so on round the
//                  wardrobe until every item has been worn or the guide points at random
//   the makeover   opens each category, blush first, and taps one of its variants
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "autoplay/players.h"
#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

constexpr float kPause = 0.4f;
constexpr int kCarryMotions = 30;  // half a second from the wardrobe to the wearer

// What a wardrobe scene shows by name.
struct Wardrobe {
    const char* scene;
    const char* pointers;  // the guide's pointers, by this prefix
    const char* wearer;    // where the items go
    const char* variants;  // the variant buttons of the open list, by this prefix
    const char* close;     // the open list's close button
};

// The wardrobe item under the guide's pointer that shows: the nearest to it.
std::string pointed_item(const Child& child, const Wardrobe& w) {
    for (const Seen& pointer : child.seen_starting_with(w.pointers)) {
        std::string best;
        float nearest = std::numeric_limits<float>::max();
        for (const Seen& item : child.seen_starting_with("Image")) {
            const Vec2 d = item.at - pointer.at;
            const float dist = d.x * d.x + d.y * d.y;
            if (dist < nearest) {
                nearest = dist;
                best = item.name;
            }
        }
        if (!best.empty()) return best;
    }
    return "";
}

// In the open list, the second variant (the first for a short list), then the list's close.
Play choose_variant(Child& child, Wardrobe w) {
    const auto picks = child.seen_starting_with(w.variants);
    if (!picks.empty()) {
        co_await child.tap(picks[picks.size() > 1 ? 1 : 0].name);
        co_await child.wait(kPause);
    }
    // (Named: a braced list inside co_await trips GCC 12.)
    const std::vector<std::string> panels{"NotEnoughClose"};
    co_await child.close_any(panels);
    co_await child.tap(w.close);
    co_await child.wait(kPause);
}

Play play_wardrobe(Child& child, Wardrobe w) {
    std::set<std::string> worn;
    int idle = 0;
    while (child.scene() == w.scene) {
        if (reward_board_shown(child)) {
            co_await collect_reward_board(child, 1.0f);
            continue;
        }
        if (child.sees(w.close)) {
            co_await choose_variant(child, w);
            continue;
        }
        const std::string item = pointed_item(child, w);
        if (!item.empty() && !worn.count(item)) {
            co_await child.carry(item, w.wearer, kCarryMotions);
            // Worn, the item opens its list; a carry that an ad cut short is made again.
            for (int t = 0; t < 2 * Child::kTicksPerSecond && !child.sees(w.close); ++t)
                co_await child.ticks(1);
            if (!child.sees(w.close)) continue;
            worn.insert(item);
            idle = 0;
            continue;
        }
        if (child.sees("Next") && (!item.empty() || idle > 10)) {
            co_await child.tap("Next");
            co_await child.wait(0.8f);  // the board's coins drop into place
            continue;
        }
        ++idle;
        co_await child.wait(kPause);
    }
}

}  // namespace

Play play_baby_dressing(Child& child) {
    return play_wardrobe(child, {"BabyDressing", "Guide", "Baby", "Pick", "ListClose"});
}

Play play_mom_dressing(Child& child) {
    return play_wardrobe(child, {"MomDressing", "Pointer", "Mom", "Wear", "NextItem"});
}

Play play_make_over(Child& child) {
    static const std::vector<std::string> kCategories = {"Blush",   "Shadow", "Brows",   "Lips",
                                                         "Earring", "Lens",   "Necklace"};
    co_await child.until([&] { return child.sees("Blush"); }, 3.0f, "the make-up");
    for (const std::string& category : kCategories) {
        if (child.scene() != "MomMakeOver") co_return;
        if (!child.sees(category)) continue;
        co_await child.tap(category);
        co_await child.wait(kPause);
        const std::string variant = category + "2";
        if (child.sees(variant)) {
            co_await child.tap(variant);
            co_await child.wait(kPause);
        }
    }
    while (child.scene() == "MomMakeOver") {
        if (reward_board_shown(child)) {
            co_await collect_reward_board(child, 1.0f);
            continue;
        }
        if (child.sees("Next")) {
            co_await child.tap("Next");
            co_await child.wait(0.8f);
            continue;
        }
        // Next shows once a blush is on.
        co_await child.tap("Blush");
        co_await child.wait(kPause);
        if (child.sees("Blush1")) co_await child.tap("Blush1");
        co_await child.wait(kPause);
    }
}

}  // namespace nestling::autoplay
