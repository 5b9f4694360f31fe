// The crawling runner, played from what is on screen: the child watches what comes along the
// path and through the sky and taps Jump in time to hop over the obstacles on the path and to
// catch the coins and gifts up in the sky, never into a bee. With five coins caught it has
// enough and plays at bumping instead: it hops over whatever it could still pick up and lets
// the obstacles come, until the last heart goes and the success panel shows; it leaves that by
// Home. So a visit earns 25 coins, whatever comes along.
#include <cctype>
#include <optional>
#include <string>

#include "autoplay/players.h"

namespace nestling::autoplay {
namespace {

constexpr const char* kScene = "BabyCrawlingMiniGame";
constexpr int kEnoughCoins = 25;

// Screen units (the screen is 1280 x 800). Things come from the right at 480 a second; the
// baby's jump is up for almost two seconds, highest after one.
constexpr float kSkyAbove = 120.0f;  // over the baby's middle: up in the sky
constexpr float kInTheAir = 8.0f;    // the baby is off its carrier
// How far ahead of the baby a thing is when the child taps Jump for it.
constexpr float kHopFrom = 130.0f, kHopTo = 260.0f;      // over a thing on the path
constexpr float kCatchFrom = 380.0f, kCatchTo = 480.0f;  // up to a coin in the sky
constexpr float kBeeAhead = 900.0f;                      // a bee in the sky this near: no jumping

struct Thing {
    const char* name;
    bool prize;
};
constexpr Thing kThings[] = {
    {"CoinFace", true}, {"Present", true},    {"Bricks", false},
    {"hur", false},     {"Roadblock", false}, {"Bee", false},
};

int coins(const Child& child) {
    int n = 0;
    for (char c : child.text("Coins"))
        if (std::isdigit(static_cast<unsigned char>(c))) n = n * 10 + (c - '0');
    return n;
}

// Whether to jump now, for the baby on its carrier at `baby`: to catch prizes and miss
// obstacles, or, having enough, the other way round.
bool jump_now(const Child& child, Vec2 baby, bool enough) {
    bool want = false;
    for (const Thing& kind : kThings) {
        for (const Seen& s : child.seen_starting_with(kind.name)) {
            if (s.name != kind.name) continue;
            const float ahead = s.at.x - baby.x;
            const bool high = s.at.y > baby.y + kSkyAbove;
            const bool hop = !high && ahead > kHopFrom && ahead < kHopTo;
            if (high && (!kind.prize || enough) && ahead > -100.0f && ahead < kBeeAhead)
                return false;
            if (enough       ? kind.prize && hop
                : kind.prize ? high && ahead > kCatchFrom && ahead < kCatchTo
                             : hop)
                want = true;
        }
    }
    return want;
}

}  // namespace

Play play_runner(Child& child) {
    co_await child.until([&] { return child.sees("Jump") && child.sees("Baby"); }, 3.0f,
                         "the baby and the jump button");
    co_await child.wait(0.3f);  // a first look: the counter shows the balance
    const float rest = child.where("Baby")->y;
    const int start_coins = coins(child);
    co_await child.tap("Right");  // every button is tried once
    co_await child.wait(0.5f);
    co_await child.tap("Left");

    while (child.scene() == kScene) {
        for (const char* panel : {"LevelPass", "FailedPanel"}) {
            if (!child.sees(panel)) continue;
            co_await child.wait(1.5f);  // a look at how it went
            co_await child.tap(std::string(panel) + "Exit");
            co_await child.until([&] { return child.scene() != kScene; }, 2.0f, "the hub");
            co_return;
        }
        const std::optional<Vec2> baby = child.where("Baby");
        const bool enough = coins(child) - start_coins >= kEnoughCoins;
        if (baby && baby->y < rest + kInTheAir && jump_now(child, *baby, enough)) {
            co_await child.tap("Jump");
            co_await child.wait(0.2f);
        } else {
            co_await child.ticks(2);
        }
    }
}

}  // namespace nestling::autoplay
