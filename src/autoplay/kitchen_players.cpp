// The kitchen's players: the note-catching game (tap the lowest note on screen, again and
// again, until time is up; then go shopping).
#include "autoplay/players.h"

#include <algorithm>
#include <string>
#include <vector>

namespace nestling::autoplay {
namespace {

// A child's pause between one tap and the next.
constexpr float kTapPause = 0.25f;
// Notes this far above the bottom of the screen are still worth a tap (screen units).
constexpr float kLowest = 40.0f;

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
