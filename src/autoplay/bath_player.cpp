#include "autoplay/bath_player.h"

#include <string>

namespace nestling::autoplay {
namespace {

// How far beside the baby the shower and the towel go between entries (screen units): clear of
// the wet area, so that the next pass enters it again.
constexpr float kBeside = 320.0f;
// A child's pause between one thing and the next.
constexpr float kPause = 0.3f;

}  // namespace

Play BathPlayer::play(Child& child) {
    co_await find_germs(child);
    co_await soap(child);
    co_await child.until([&] { return child.sees("ShowerHint"); }, 3.0f, "the shower");
    co_await wipe(child, "shower", "ShowerBar", 10);
    co_await child.until([&] { return child.sees("TowelHint"); }, 4.0f, "the towel");
    co_await wipe(child, "towel", "TowelBar", 20);
    co_await toys(child);

    co_await child.tap("Next");
    co_await child.until([&] { return child.sees("Coin5"); }, 2.0f, "the reward board");
    co_await child.wait(0.6f);  // the coins drop into place
    for (int k = 1; k <= 5; ++k) {
        co_await child.tap("Coin" + std::to_string(k));
        co_await child.wait(kPause);
    }
    co_await child.until([&] { return child.scene() != "BathScene"; }, 4.0f, "the way to the hub");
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
    for (int k = 1; k <= 5; ++k) {
        co_await child.wait(kPause);
        co_await child.tap("Germ" + std::to_string(k));
    }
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
    for (int k = 1; k <= 3; ++k) {
        co_await child.tap("ToyBtn" + std::to_string(k));
        co_await child.wait(kPause);
    }
}

}  // namespace nestling::autoplay
