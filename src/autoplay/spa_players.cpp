#include "autoplay/spa_players.h"

#include <algorithm>
#include <string>
#include <vector>

#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

constexpr int kTicksEachWay = 15;  // a stroke there and back in half a second
constexpr float kPause = 0.3f;

// Moves the held finger from where it is to `to` in `ticks` even motions.
Play glide(Child& child, Vec2 from, Vec2 to, int ticks) {
    for (int i = 1; i <= ticks; ++i) {
        child.move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(ticks)));
        co_await child.ticks(1);
    }
}

// Takes `tool` by its centre; false when it cannot be seen.
Play take(Child& child, const std::string& tool, Vec2& grip, bool& taken) {
    const auto at = child.where(tool);
    taken = at.has_value();
    if (!taken) co_return;
    grip = *at;
    child.press(grip);
    co_await child.ticks(1);
}

// The screen points of what it sees by `prefix`, left to right.
std::vector<Vec2> points(Child& child, const std::string& prefix) {
    std::vector<Vec2> out;
    for (const Seen& s : child.seen_starting_with(prefix)) out.push_back(s.at);
    std::sort(out.begin(), out.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    return out;
}

// Each slice onto one of her eyes: the first it touches keeps it, so the second slice goes to
// whichever eye is still free.
Play put_slices_on(Child& child) {
    for (const char* slice : {"slice1", "slice2"}) {
        for (const char* eye : {"Slice1Face", "Slice2Face"}) {
            const auto from = child.where(slice);
            const auto to = child.where(eye);
            if (!from || !to) break;
            co_await child.drag(*from, *to, 20);
            co_await child.wait(kPause);
        }
    }
}

Play soap(Child& child) {
    Vec2 grip{};
    bool taken = false;
    co_await take(child, "Soap", grip, taken);
    if (!taken) co_return;
    const std::vector<Vec2> patches = points(child, "FoamPatch");
    if (patches.empty()) co_return;
    float top = patches.front().y, bottom = top;
    for (Vec2 p : patches) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    const float y = (top + bottom) / 2.0f;
    // Along her from head to feet, a stroke at a time, and round again while any is left.
    const float left = patches.front().x, right = patches.back().x;
    const float reach = (right - left) / 3.0f;
    auto soaped = [&] { return !child.sees("SoapMasks"); };
    Vec2 at = grip;
    for (int round = 0; round < 3 && !soaped(); ++round) {
        for (int part = 0; part < 3 && !soaped(); ++part) {
            const Vec2 from{left + reach * static_cast<float>(part), y};
            co_await glide(child, at, from, kTicksEachWay);
            co_await stroke(child, from, {from.x + reach, y}, soaped, 2);
            at = from;
        }
    }
    child.release();
    co_await child.until(soaped, 1.0f, "her soaped all over");
}

Play rinse(Child& child) {
    const std::vector<Vec2> bubbles = points(child, "SoapBubble");
    Vec2 grip{};
    bool taken = false;
    co_await take(child, "Shower", grip, taken);
    if (!taken || bubbles.empty()) co_return;
    // Where the water falls, from where the shower is held.
    const auto spray = child.where("ShowerColl");
    if (!spray) {
        child.fail("the shower does not spray");
        co_await child.ticks(1);
    }
    const Vec2 aim = grip - *spray;
    float y = 0.0f;
    for (Vec2 b : bubbles) y += b.y;
    y /= static_cast<float>(bubbles.size());
    const float left = bubbles.front().x, right = bubbles.back().x;
    const float reach = (right - left) / 3.0f;
    auto rinsed = [&] { return !child.sees("ShowerColl"); };
    Vec2 at = grip;
    for (int round = 0; round < 6 && !rinsed(); ++round) {
        for (int part = 0; part < 3 && !rinsed(); ++part) {
            const Vec2 from = Vec2{left + reach * static_cast<float>(part), y} + aim;
            co_await glide(child, at, from, kTicksEachWay);
            co_await stroke(child, from, from + Vec2{reach, 0.0f}, rinsed, 2);
            at = from;
        }
    }
    child.release();
    co_await child.until(rinsed, 1.0f, "the bubbles rinsed off");
}

Play dry(Child& child) {
    const auto her = child.where("WaterDrop");
    Vec2 grip{};
    bool taken = false;
    co_await take(child, "Towel", grip, taken);
    if (!taken || !her) co_return;
    // Across her middle, off her on either side.
    const Vec2 from{her->x - 170.0f, her->y + 15.0f}, to{her->x + 150.0f, her->y + 15.0f};
    co_await glide(child, grip, from, kTicksEachWay);
    auto dried = [&] { return !child.sees("TowelInHand"); };
    co_await stroke(child, from, to, dried, 12);
    child.release();
    co_await child.until(dried, 1.0f, "her dried");
}

}  // namespace

Play stroke(Child& child, Vec2 from, Vec2 to, std::function<bool()> done, int most) {
    for (int i = 0; i < most && !done(); ++i) {
        co_await glide(child, from, to, kTicksEachWay);
        co_await glide(child, to, from, kTicksEachWay);
    }
}

Play MomSpaPlayer::play(Child& child) {
    co_await child.until([&] { return child.sees("SoapHint"); }, 2.0f, "the soap");
    co_await put_slices_on(child);
    co_await soap(child);
    co_await child.until([&] { return child.sees("ShowerHint"); }, 2.0f, "the shower");
    co_await child.wait(kPause);
    co_await rinse(child);
    co_await child.until([&] { return child.sees("TowelHint"); }, 2.0f, "the towel");
    co_await child.wait(kPause);
    co_await dry(child);
    co_await collect_reward_board(child, 3.0f);
}

}  // namespace nestling::autoplay
