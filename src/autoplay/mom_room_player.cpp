// The mom room, as a child furnishes it: opens each category of the row in turn and taps a
// variant its list shows, switches the light on, then Next and the reward board's coins.
#include <string>
#include <vector>

#include "autoplay/players.h"
#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

constexpr float kPause = 0.4f;

// A category of the row, and the variant of its list it picks (one shown unscrolled).
struct Pick {
    const char* key;
    int variant;
};
constexpr Pick kPicks[] = {{"Floor", 2},  {"Wall", 3}, {"Curtain", 2}, {"BedSheet", 1},
                           {"Pillow", 1}, {"Lamp", 3}, {"Carpet", 2},  {"Table", 1}};

}  // namespace

Play play_mom_room(Child& child) {
    const std::vector<std::string> closers{"NotEnoughClose"};  // (a braced list trips GCC 12)
    co_await child.until([&] { return child.sees("FloorCategory"); }, 3.0f, "the categories");
    for (const Pick& p : kPicks) {
        if (child.scene() != "MomRoomDecoration") co_return;
        co_await child.close_any(closers);
        const std::string variant = std::string(p.key) + "Variant" + std::to_string(p.variant);
        // A tap that an ad coming up took opens nothing: tap the category again.
        for (int tries = 0; tries < 3 && !child.sees(variant); ++tries) {
            co_await child.tap(std::string(p.key) + "Category");
            co_await child.wait(kPause);
        }
        co_await child.tap(variant);
        co_await child.wait(0.7f);  // a floor or a wall slides in
    }
    co_await child.tap("LightSwitch");
    co_await child.wait(kPause);
    co_await child.until([&] { return child.sees("Next"); }, 2.0f, "Next");
    co_await child.tap("Next");
    co_await child.wait(0.8f);  // the board's coins drop into place
    co_await collect_reward_board(child, 3.0f);
}

}  // namespace nestling::autoplay
