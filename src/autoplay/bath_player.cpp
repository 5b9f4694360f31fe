#include "autoplay/bath_player.h"

#include <string>

#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

// How far beside the baby the shower and the towel go between entries (screen units): clear of
// the wet area, so that the next pass enters it again.
constexpr float kBeside = 320.0f;
// Whether a coin of the reward board is in view.
bool board_up(const Child& child) {
    for (int k = 1; k <= 5; ++k)
        if (child.sees("Coin" + std::to_string(k))) return true;
    return false;
}

// A child's pause between one thing and the next.
constexpr float kPause = 0.3f;

}  // namespace

Play BathPlayer::play(Child& child) {
    // What to do next is read off the screen each time, so a bath that someone else began (or
    // mashed at random) is finished from wherever it stands.
    bool toys_done = false;
    int idle = 0;
    while (child.scene() == "BathScene") {
        if (board_up(child)) {
            co_await collect_reward_board(child, 1.0f);
            continue;
        }
        if (child.sees("SoapHint")) {
            co_await soap(child);
        } else if (child.sees("ShowerHint")) {
            co_await wipe(child, "shower", "ShowerBar", 10);
        } else if (child.sees("TowelHint")) {
            co_await wipe(child, "towel", "TowelBar", 20);
        } else if (!toys_done && child.sees("ToyBtn1")) {
            co_await toys(child);
            toys_done = true;
        } else if (child.sees("Next") && (toys_done || idle > 10)) {
            co_await child.tap("Next");
            co_await child.wait(0.8f);  // the board's coins drop into place
        } else if (child.sees("GermsPop")) {
            co_await tap_all(child, "Germ");
            if (!tapped_) {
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

Play BathPlayer::tap_all(Child& child, const char* prefix) {
    tapped_ = false;
    for (int k = 1; k <= 5; ++k) {
        const std::string name = prefix + std::to_string(k);
        if (!child.sees(name)) continue;
        co_await child.tap(name);
        co_await child.wait(kPause);
        tapped_ = true;
    }
    co_return;
}

Play BathPlayer::hold_and_move(Child& child, Vec2 from, const std::vector<Vec2>& path,
                               int motions) {
    child.press(from);
    co_await child.ticks(1);
    co_await move_through(child, from, path, motions);
}

Play BathPlayer::move_through(Child& child, Vec2 from, const std::vector<Vec2>& path, int motions) {
    Vec2 at = from;
    for (Vec2 to : path) {
        for (int i = 1; i <= motions; ++i) {
            child.move(at + (to - at) * (static_cast<float>(i) / static_cast<float>(motions)));
            co_await child.ticks(1);
        }
        at = to;
    }
}

Play BathPlayer::find_germs(Child& child) {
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
    co_await hold_and_move(child, *magnifier, to_side, 12);
    child.release();
    co_await child.until([&] { return child.sees("GermsPop"); }, 1.0f, "the germs");
}

Play BathPlayer::soap(Child& child) {
    co_await child.until([&] { return child.sees("SoapHint"); }, 3.0f, "the soap");
    co_await child.wait(kPause);
    // Over every patch, row by row; round again while any is left unsoaped.
    for (int round = 0; round < 3 && child.sees("soapmask"); ++round) {
        const auto soap = child.where("Soap");
        if (!soap) break;
        std::vector<Vec2> path;
        for (const Seen& patch : child.seen_starting_with("FoamPatch")) path.push_back(patch.at);
        co_await hold_and_move(child, *soap, path, 2);
        child.release();
        co_await child.ticks(1);
    }
    co_await child.until([&] { return !child.sees("soapmask"); }, 1.0f, "the baby soaped all over");
}

Play BathPlayer::wipe(Child& child, const char* tool, const char* bar, int most_entries) {
    co_await child.wait(kPause);
    const auto from = child.where(tool);
    const auto baby = child.where("Drops");
    if (!from || !baby) {
        child.fail(std::string("cannot see the ") + tool + " and the baby");
        co_await child.ticks(1);
    }
    const Vec2 beside{baby->x + kBeside, baby->y};
    const std::vector<Vec2> to_beside{beside}, on_and_off{*baby, beside};
    co_await hold_and_move(child, *from, to_beside, 6);
    for (int i = 0; i < most_entries && child.sees(bar); ++i)
        co_await move_through(child, beside, on_and_off, 4);
    child.release();
    co_await child.until([&] { return !child.sees(bar); }, 1.0f,
                         std::string("the ") + tool + " step's end");
}

Play BathPlayer::toys(Child& child) {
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

}  // namespace nestling::autoplay
