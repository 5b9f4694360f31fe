#include "autoplay/reward_board_play.h"

#include <string>

#include "autoplay/achievements_play.h"

namespace nestling::autoplay {

namespace {

std::string coin(int num) { return "Coin" + std::to_string(num); }

}  // namespace

bool reward_board_shown(const Child& child) {
    // Any of its coins: on a board someone began, the first ones are gone.
    for (int num = 1; num <= 5; ++num)
        if (child.sees(coin(num))) return true;
    return false;
}

Play collect_reward_board(Child& child, float within) {
    const std::string scene = child.scene();
    co_await child.until([&] { return reward_board_shown(child); }, within, "the reward board");
    co_await child.wait(0.6f);  // the coins finish dropping into place
    // A reward the game just unlocked waits behind the trophy's red counter: take it first.
    if (child.sees("NotificationCircle")) co_await visit_achievements(child);
    // The coins still there: a tapped coin is gone, so a board someone began is finished too.
    for (int num = 1; num <= 5; ++num) {
        if (!child.sees(coin(num))) continue;
        co_await child.tap(coin(num));
        co_await child.wait(0.25f);
    }
    co_await child.until([&] { return child.scene() != scene; }, 3.0f,
                         "the board to lead on after the fifth coin");
}

}  // namespace nestling::autoplay
