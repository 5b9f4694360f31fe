// The mom spa's players, reading the screen as a child would:
//   the spa       a cucumber slice onto each of her eyes, the soap rubbed along her until she
//                 is soaped all over, the shower swept over the bubbles until they are gone,
//                 the towel wiped across her middle until she is dry
//   the hair spa  the bottle rubbed over every spot of her hair, the shower swept over the foam
//                 row by row until it is gone, the dryer swung from one side of her hair to
//                 the other until it is dry
// then the reward board's coins, which lead on (to the hair spa, then to the hub).
#include <algorithm>
#include <string>
#include <vector>

#include "autoplay/players.h"
#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

// A stroke each way at a child's pace: a leg in this many pointer motions.
constexpr int kMotionsALeg = static_cast<int>(Child::kChildStrokeSeconds * Child::kTicksPerSecond);
constexpr float kPause = 0.3f;

// The screen points of what it sees by `prefix`, left to right.
std::vector<Vec2> points(const Child& child, const std::string& prefix) {
    std::vector<Vec2> out;
    for (const Seen& s : child.seen_starting_with(prefix)) out.push_back(s.at);
    std::sort(out.begin(), out.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    return out;
}

float mean_y(const std::vector<Vec2>& ps) {
    float y = 0.0f;
    for (Vec2 p : ps) y += p.y;
    return ps.empty() ? 0.0f : y / static_cast<float>(ps.size());
}

// With the tool held at `grip`, sweeps it along the row `left` to `right` at height `y` (for
// the point of the tool `aim` away from the finger) in three stretches, a few strokes over each,
// round and round until `done` holds.
Play sweep(Child& child, Vec2 grip, Vec2 aim, float left, float right, float y, int rounds,
           const std::function<bool()>& done) {
    const float reach = (right - left) / 3.0f;
    Vec2 at = grip;
    for (int round = 0; round < rounds && !done(); ++round) {
        for (int part = 0; part < 3 && !done(); ++part) {
            const Vec2 from = Vec2{left + reach * static_cast<float>(part), y} + aim;
            // (Paths are named: a braced list inside co_await trips GCC 12.)
            const std::vector<Vec2> reach_it{from}, there_and_back{from + Vec2{reach, 0.0f}, from};
            co_await child.move_along(at, reach_it, kMotionsALeg);
            for (int s = 0; s < 2 && !done(); ++s)
                co_await child.move_along(from, there_and_back, kMotionsALeg);
            at = from;
        }
    }
}

// Each slice onto one of her eyes: the first eye it touches keeps it, so the second slice goes
// to whichever eye is still free.
Play put_slices_on(Child& child) {
    for (const char* slice : {"slice1", "slice2"}) {
        for (const char* eye : {"Slice1Face", "Slice2Face"}) {
            if (!child.sees(slice)) break;
            co_await child.carry(slice, eye, 20);
            co_await child.wait(kPause);
        }
    }
}

Play soap(Child& child) {
    const auto grip = child.where("Soap");
    const std::vector<Vec2> patches = points(child, "FoamPatch");
    if (!grip || patches.empty()) {
        child.fail("cannot see the soap and the foam patches on her");
        co_await child.ticks(1);
    }
    auto soaped = [&] { return !child.sees("SoapMasks"); };
    child.press(*grip);
    co_await child.ticks(1);
    co_await sweep(child, *grip, {}, patches.front().x, patches.back().x, mean_y(patches), 3,
                   soaped);
    child.release();
    co_await child.until(soaped, 1.0f, "her soaped all over");
}

Play rinse(Child& child) {
    const auto grip = child.where("Shower");
    const std::vector<Vec2> bubbles = points(child, "SoapBubble");
    if (!grip || bubbles.empty()) {
        child.fail("cannot see the shower and the bubbles on her");
        co_await child.ticks(1);
    }
    child.press(*grip);
    co_await child.ticks(1);
    // Where the water falls, seen once it runs.
    const auto water = child.where("ShowerColl");
    if (!water) {
        child.fail("the shower gives no water");
        co_await child.ticks(1);
    }
    auto rinsed = [&] { return !child.sees("ShowerColl"); };
    co_await sweep(child, *grip, *grip - *water, bubbles.front().x, bubbles.back().x,
                   mean_y(bubbles), 6, rinsed);
    child.release();
    co_await child.until(rinsed, 1.0f, "the bubbles rinsed off");
}

// The towel across her middle, as the hand over her shows.
Play dry(Child& child) {
    const Child::RubShown across{"Towel", "", "TowelHintRub", "WaterDrop"};
    co_await child.rub_as_shown(
        across, [&] { return !child.sees("TowelInHand"); }, 12);
    co_await child.until([&] { return !child.sees("TowelHint"); }, 1.0f, "her dried");
}

// The rows of what it sees by `prefix`: the points within half a `band` of a height, top to
// bottom, each row left to right.
std::vector<std::vector<Vec2>> rows(const Child& child, const std::string& prefix, float band) {
    std::vector<Vec2> all = points(child, prefix);
    std::stable_sort(all.begin(), all.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    std::vector<std::vector<Vec2>> out;
    for (Vec2 p : all) {
        if (out.empty() || p.y - out.back().front().y > band) out.emplace_back();
        out.back().push_back(p);
    }
    for (auto& row : out)
        std::sort(row.begin(), row.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    return out;
}

Play shampoo(Child& child) {
    const auto grip = child.where("Shampo");
    std::vector<Vec2> path;
    bool leftwards = false;
    for (auto& row : rows(child, "HairBubble", 20.0f)) {
        if (leftwards) std::reverse(row.begin(), row.end());
        path.insert(path.end(), row.begin(), row.end());
        leftwards = !leftwards;
    }
    if (!grip || path.empty()) {
        child.fail("cannot see the shampoo and her hair");
        co_await child.ticks(1);
    }
    // Over every spot of her hair, row after row.
    co_await child.pass_over(*grip, path, 8);
    co_await child.until([&] { return child.sees("ShowerHint"); }, 2.0f, "her hair foamed");
}

Play rinse_hair(Child& child) {
    const auto grip = child.where("Shower");
    const auto foam = rows(child, "HairBubble", 20.0f);
    if (!grip || foam.empty()) {
        child.fail("cannot see the shower and the foam on her hair");
        co_await child.ticks(1);
    }
    child.press(*grip);
    co_await child.ticks(1);
    const auto water = child.where("ShowerColl");
    if (!water) {
        child.fail("the shower gives no water");
        co_await child.ticks(1);
    }
    const Vec2 aim = *grip - *water;
    auto rinsed = [&] { return !child.sees("ShowerColl"); };
    // Row by row across her head, from beside her hair to beside it on the other side.
    constexpr float kBeyond = 80.0f;
    Vec2 at = *grip;
    for (int round = 0; round < 4 && !rinsed(); ++round) {
        for (const auto& row : foam) {
            if (rinsed()) break;
            const float y = row.front().y;
            const Vec2 from = Vec2{row.front().x - kBeyond, y} + aim;
            const std::vector<Vec2> reach_it{from};
            const std::vector<Vec2> across{Vec2{row.back().x + kBeyond, y} + aim, from};
            co_await child.move_along(at, reach_it, kMotionsALeg / 2);
            co_await child.move_along(from, across, kMotionsALeg);
            at = from;
        }
    }
    child.release();
    co_await child.until(rinsed, 1.0f, "the foam rinsed off");
}

// The dryer from one side of her hair to the other and back, as the hand over her shows.
Play dry_hair(Child& child) {
    const Child::RubShown side_to_side{"Dryer", "", "DryerHintRub", "HairAreaLeft"};
    co_await child.rub_as_shown(
        side_to_side, [&] { return !child.sees("DryerBlowing"); }, 30);
    co_await child.until([&] { return child.sees("Next"); }, 1.0f, "her hair dried");
}

// Plays `scene` by the hint each step shows while it waits for its tool (`steps`: the hint and
// its play), so that a visit someone began or mashed is finished from wherever it stands; then
// the board, or Next if the board does not come.
struct HintedStep {
    const char* hint;
    Play (*play)(Child&);
};
Play play_by_hints(Child& child, std::vector<HintedStep> steps) {
    const std::string scene = child.scene();
    for (int idle = 0; child.scene() == scene;) {
        if (reward_board_shown(child)) {
            co_await collect_reward_board(child, 1.0f);
            continue;
        }
        const auto step = std::find_if(steps.begin(), steps.end(),
                                       [&](const HintedStep& s) { return child.sees(s.hint); });
        if (step != steps.end()) {
            co_await child.wait(kPause);
            co_await step->play(child);
            idle = 0;
        } else if (child.sees("Next") && ++idle > 10) {
            co_await child.tap("Next");
        } else {
            ++idle;
            co_await child.wait(kPause);
        }
    }
}

Play slices_and_soap(Child& child) {
    co_await put_slices_on(child);
    co_await soap(child);
}

}  // namespace

// (The steps are named: a braced list inside co_await trips GCC 12.)
Play play_mom_spa(Child& child) {
    const std::vector<HintedStep> steps{
        {"SoapHint", slices_and_soap}, {"ShowerHint", rinse}, {"TowelHint", dry}};
    co_await play_by_hints(child, steps);
}

Play play_mom_hair_spa(Child& child) {
    const std::vector<HintedStep> steps{
        {"ShampoHint", shampoo}, {"ShowerHint", rinse_hair}, {"DryerHint", dry_hair}};
    co_await play_by_hints(child, steps);
}

}  // namespace nestling::autoplay
