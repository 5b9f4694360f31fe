// The hub: plays every game in the strip's order, one per visit. It closes the rate-us popup,
// waits for the strip to stand still, swipes back to its start and then along it to the first
// game it has not played yet; a game under a lock it opens by watching the ad first (and
// leaves out if the ad cannot be had). When it reaches the end of the strip with nothing left,
// the round is over.
#include "autoplay/players.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace nestling::autoplay {
namespace {

constexpr float kSwipe = 800.0f;        // screen units per swipe
constexpr float kComfortLeft = 120.0f;  // a game nearer the edge than this is swiped in first
constexpr float kComfortRight = 1160.0f;
constexpr float kLockReach = 40.0f;  // a lock this close to a game's centre sits on it

std::string played(const std::string& game) { return "played " + game; }

// Where the leftmost game on screen is: it tells whether a swipe moved the strip.
std::optional<Seen> leftmost(const std::vector<Seen>& games) {
    if (games.empty()) return std::nullopt;
    return games.front();
}

bool same(const std::optional<Seen>& a, const std::optional<Seen>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->name == b->name && std::fabs(a->at.x - b->at.x) < 1.0f;
}

// The strip's games on screen, left to right.
std::vector<Seen> games(const Child& child) {
    std::vector<Seen> out = child.seen_starting_with("Game");
    std::sort(out.begin(), out.end(), [](const Seen& a, const Seen& b) { return a.at.x < b.at.x; });
    return out;
}

Play wait_until_still(Child& child) {
    std::optional<Seen> last;
    int still = 0;
    co_await child.until(
        [&] {
            const std::optional<Seen> now = leftmost(games(child));
            still = now && same(now, last) ? still + 1 : 0;
            last = now;
            return still >= 6;
        },
        10.0f, "the strip to stand still");
}

// Swipes the strip by `dx` (positive: the strip moves right, showing what lies left).
Play swipe(Child& child, float dx) {
    const std::optional<Vec2> strip = child.where("Scroller");
    if (!strip) {
        child.fail("cannot see the strip");
        co_await child.ticks(1);
    }
    co_await child.drag({strip->x - dx / 2.0f, strip->y}, {strip->x + dx / 2.0f, strip->y});
}

// Opens the lock on `game` if there is one; `open` says false when it stays locked.
Play open_lock(Child& child, const Seen& game, bool& open) {
    auto lock_on_game = [&]() -> std::optional<Seen> {
        for (const Seen& lock : child.seen_starting_with("HubLock"))
            if (std::fabs(lock.at.x - game.at.x) < kLockReach &&
                std::fabs(lock.at.y - game.at.y) < kLockReach)
                return lock;
        return std::nullopt;
    };
    open = true;
    const std::optional<Seen> lock = lock_on_game();
    if (!lock) co_return;
    co_await child.tap_at(lock->at);
    // The ad plays (the demo waits it out); the lock goes when the reward is earned.
    for (int t = 0; t < 8 * Child::kTicksPerSecond && lock_on_game(); ++t) co_await child.ticks(1);
    open = !lock_on_game();
}

}  // namespace

Play play_hub(Child& child) {
    co_await child.until([&] { return !games(child).empty(); }, 5.0f, "the hub's games");
    co_await wait_until_still(child);
    // The rate-us popup comes up as the hub starts, over everything; the coins and help
    // pop-ups may have been left open.
    const std::vector<std::string> popups{"GateClose", "ThankYouClose", "CrossRate", "CrossFull",
                                          "Crosshalf"};
    co_await child.close_any(popups);

    // Back to the start of the strip: swipe right until it stops moving.
    for (int i = 0; i < 8; ++i) {
        const std::optional<Seen> before = leftmost(games(child));
        co_await swipe(child, kSwipe);
        co_await child.ticks(2);
        if (same(before, leftmost(games(child)))) break;
    }

    // Then along it, left to right, to the first game not played yet.
    for (int i = 0; i < 12; ++i) {
        for (const Seen& game : games(child)) {
            if (child.remembers(played(game.name))) continue;
            if (game.at.x < kComfortLeft || game.at.x > kComfortRight) continue;
            bool open = false;
            co_await open_lock(child, game, open);
            child.remember(played(game.name));  // entered now, or left out for good
            if (!open) continue;
            co_await child.tap(game.name);
            co_await child.until([&] { return child.scene() != "SelectionScene"; }, 2.0f,
                                 "the loading screen after tapping " + game.name);
            co_return;
        }
        const std::optional<Seen> before = leftmost(games(child));
        co_await swipe(child, -kSwipe);
        co_await child.ticks(2);
        if (same(before, leftmost(games(child)))) {
            child.mark_all_played();
            co_return;
        }
    }
    child.fail("lost on the strip");
}

}  // namespace nestling::autoplay
