// Playtime, played from what is on screen: the child taps every toy, the owl and both frames a
// few times, beats the drum and waits for the sticks to come back, then Next and the five
// coins of the reward board, which leads back to the hub. Whatever someone else already did
// there, each thing is simply tapped again.
#include <string>

#include "autoplay/players.h"
#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

constexpr float kPause = 0.5f;  // a child's look between one tap and the next

Play tap_times(Child& child, const std::string& name, int times) {
    for (int i = 0; i < times && child.sees(name); ++i) {
        co_await child.tap(name);
        co_await child.wait(kPause);
    }
}

}  // namespace

Play play_playing(Child& child) {
    co_await child.until([&] { return child.sees("Drum") || reward_board_shown(child); }, 3.0f,
                         "the playroom");
    if (!reward_board_shown(child)) {
        for (int i = 1; i <= 6; ++i) co_await tap_times(child, "Toy" + std::to_string(i), 1);
        co_await tap_times(child, "Owl", 4);
        co_await tap_times(child, "Frame1", 3);
        co_await tap_times(child, "Frame2", 3);
        // The drum, once its sticks lie by it again (it may be busy from earlier taps).
        co_await child.until([&] { return child.sees("Stick1"); }, 4.0f, "the drumsticks");
        co_await child.tap("Drum");
        co_await child.until([&] { return child.sees("Stick1"); }, 4.0f,
                             "the drumsticks back by the drum");
        co_await child.wait(kPause);
        co_await child.until([&] { return child.sees("Next"); }, 1.0f, "Next");
        co_await child.tap("Next");
    }
    co_await collect_reward_board(child, 2.0f);
}

}  // namespace nestling::autoplay
