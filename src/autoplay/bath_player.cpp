// The baby bath, read off the screen step by step: takes the magnifier to the baby's side and
// taps the five germs; rubs the soap over every foam patch until the foam covers the baby;
// rubs the shower and then the towel over the baby as the hand over it shows, until it is rinsed
// and dry; puts the three toys the grid shows into the tub; then Next, and the five coins of
// the reward board, which leads back to the hub.
#include <string>
#include <vector>

#include "autoplay/players.h"
#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

// A child's pause between one thing and the next.
constexpr float kPause = 0.3f;
// From one foam patch to the next (about 40 px) at a child's scrubbing speed, about a rub's
// width (160 px) a stroke: pointer motions a tick apart.
constexpr int kMotionsAPatch = 8;

// Taps each of prefix + 1 to prefix + 5 that it sees; `tapped` says whether there was any.
Play tap_all(Child& child, const char* prefix, bool& tapped) {
    tapped = false;
    for (int k = 1; k <= 5; ++k) {
        const std::string name = prefix + std::to_string(k);
        if (!child.sees(name)) continue;
        co_await child.tap(name);
        co_await child.wait(kPause);
        tapped = true;
    }
}

Play find_germs(Child& child) {
    co_await child.until([&] { return child.sees("MagnifierHint"); }, 3.0f, "the magnifier");
    co_await child.wait(kPause);
    const auto magnifier = child.where("scanner");
    const auto side = child.where("rightbtn");
    if (!magnifier || !side) {
        child.fail("cannot see the magnifier and the baby");
        co_await child.ticks(1);
    }
    // (Paths are named: a braced list inside co_await trips GCC 12.)
    const std::vector<Vec2> to_side{*side};
    co_await child.pass_over(*magnifier, to_side, 12);
    co_await child.until([&] { return child.sees("GermsPop"); }, 1.0f, "the germs");
}

Play soap(Child& child) {
    co_await child.until([&] { return child.sees("SoapHint"); }, 3.0f, "the soap");
    co_await child.wait(kPause);
    // Over every patch, row by row; round again while any is left unsoaped.
    for (int round = 0; round < 3 && child.sees("soapmask"); ++round) {
        const auto soap = child.where("Soap");
        if (!soap) break;
        std::vector<Vec2> path;
        for (const Seen& patch : child.seen_starting_with("FoamPatch")) path.push_back(patch.at);
        co_await child.pass_over(*soap, path, kMotionsAPatch);
        co_await child.ticks(1);
    }
    co_await child.until([&] { return !child.sees("soapmask"); }, 1.0f, "the baby soaped all over");
}

// Rubs `tool` over the baby as the hand over it shows, until `bar` (the step's bar) goes.
Play wipe(Child& child, const char* tool, const char* bar) {
    co_await child.wait(kPause);
    auto wiped = [&] { return !child.sees(bar); };
    // (Named: a braced list inside co_await trips GCC 12.)
    const Child::RubShown over_the_baby{.tool = tool, .part = "", .hint = "Arrow", .over = "Drops"};
    co_await child.rub_as_shown(over_the_baby, wiped);
    co_await child.until(wiped, 1.0f, std::string("the ") + tool + " step's end");
}

Play toys(Child& child) {
    co_await child.until([&] { return child.sees("ToyBtn1"); }, 3.0f, "the toys");
    co_await child.wait(1.8f);  // the grid shows what it holds
    for (int k = 1, put = 0; k <= 8 && put < 3; ++k) {
        const std::string toy = "ToyBtn" + std::to_string(k);
        if (!child.sees(toy)) continue;
        co_await child.tap(toy);
        co_await child.wait(kPause);
        ++put;
    }
}

}  // namespace

Play play_bath(Child& child) {
    // What to do next is read off the screen each time, so a bath that someone else began (or
    // mashed at random) is finished from wherever it stands.
    bool toys_done = false;
    bool tapped = false;
    int idle = 0;
    while (child.scene() == "BathScene") {
        if (reward_board_shown(child)) {
            co_await collect_reward_board(child, 1.0f);
            continue;
        }
        if (child.sees("SoapHint")) {
            co_await soap(child);
        } else if (child.sees("ShowerHint")) {
            co_await wipe(child, "shower", "ShowerBar");
        } else if (child.sees("TowelHint")) {
            co_await wipe(child, "towel", "TowelBar");
        } else if (!toys_done && child.sees("ToyBtn1")) {
            co_await toys(child);
            toys_done = true;
        } else if (child.sees("Next") && (toys_done || idle > 10)) {
            co_await child.tap("Next");
            co_await child.wait(0.8f);  // the board's coins drop into place
        } else if (child.sees("GermsPop")) {
            co_await tap_all(child, "Germ", tapped);
            if (!tapped) {
                ++idle;
                co_await child.wait(kPause);
                continue;
            }
        } else if (child.sees("MagnifierHint")) {
            co_await find_germs(child);
        } else {
            ++idle;
            co_await child.wait(kPause);
            continue;
        }
        idle = 0;
    }
}

}  // namespace nestling::autoplay
