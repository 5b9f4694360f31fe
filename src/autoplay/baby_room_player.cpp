// The baby room, read off the screen step by step: carries each trash piece whose hint shows
// into the bin; scrubs the floor stains with the mop and the window stains with the wiper,
// along the row as the hand over it sways, until the tool leaves; carries each loose crib stick
// into its gap; then opens a few categories and picks an item in each, Next to bring the baby
// in, and Next again back to the hub.
#include <string>
#include <vector>

#include "autoplay/players.h"

namespace nestling::autoplay {
namespace {

constexpr float kPause = 0.3f;
constexpr int kCarrySteps = 30;
// Six strokes clean a stain.
constexpr int kStrokesToClean = 6;

const char* const kTrash[] = {"t1", "t2", "t3", "t4", "t5"};

// What it puts in the room: a category, and an item of its list (one the list shows unscrolled).
struct Pick {
    const char* key;
    int item;
};
constexpr Pick kPicks[] = {{"Floor", 2}, {"Wall", 3}, {"Carpet", 1}, {"Curtain", 2}, {"Mobile", 1},
                           {"Crib", 3},  {"Toy", 1},  {"Toy", 2},    {"Block", 1}};

// The trash piece whose hint shows ("t1" has its hint beside it), or "" when none does.
std::string hinted_trash(const Child& child) {
    if (child.sees("TrashAnim")) return "t1";
    for (const char* t : kTrash)
        if (child.sees(std::string(t) + "Hint")) return t;
    return "";
}

Play take_out_trash(Child& child) {
    const std::string piece = hinted_trash(child);
    co_await child.wait(kPause);
    co_await child.carry(piece, "bin", kCarrySteps);
    co_await child.until([&] { return hinted_trash(child) != piece; }, 2.0f, piece + " in the bin");
}

// Rubs along the row of stains as the swaying hand over them shows, a stroke scrubbing each
// stain a step, until the tool leaves (its hint, hidden while it is held, does not come back).
Play scrub(Child& child, Child::RubShown shown) {
    const std::string hint = shown.tool + "Hint";
    co_await child.wait(kPause);
    for (int round = 0; round < 3 && child.sees(hint); ++round) {
        co_await child.rub_as_shown(
            shown, [] { return false; }, kStrokesToClean);
        co_await child.wait(kPause);
    }
    co_await child.until([&] { return !child.sees(hint); }, 1.0f,
                         "the " + shown.tool + " step's end");
}

Play mend_crib(Child& child) {
    for (int k = 1; k <= 3; ++k) {
        const std::string stick = "Stick" + std::to_string(k);
        co_await child.until([&] { return child.sees(stick + "Hint"); }, 2.0f, stick);
        co_await child.wait(kPause);
        co_await child.carry(stick, stick + "a", kCarrySteps);
        co_await child.until([&] { return !child.sees(stick); }, 1.0f, stick + " in its gap");
    }
}

// Scrolls the category grid (a swipe up on it, or down) until `category` shows.
Play find_category(Child& child, const std::string& category) {
    for (int swipe = 0; swipe < 6 && !child.sees(category); ++swipe) {
        const auto grid = child.where("GRid");
        if (!grid) break;
        const float dy = swipe < 3 ? -260.0f : 260.0f;
        co_await child.drag({grid->x, grid->y + 120.0f}, {grid->x, grid->y + 120.0f + dy}, 20);
        co_await child.wait(kPause);
    }
}

Play decorate(Child& child) {
    co_await child.until([&] { return child.sees("ArrowMain"); }, 4.0f, "the category grid");
    for (const Pick& p : kPicks) {
        const std::string category = std::string(p.key) + "Category";
        co_await find_category(child, category);
        co_await child.tap(category);
        co_await child.wait(kPause);
        co_await child.tap(std::string(p.key) + "Item" + std::to_string(p.item));
        co_await child.wait(1.1f);  // the room changes: a slide, a bounce, a toy flying
    }
}

}  // namespace

Play play_baby_room(Child& child) {
    // (Named: a braced list inside co_await trips GCC 12.)
    const Child::RubShown floor{"dirt_cleaner", "ClenerCollider", "Arrow2", "d2"};
    const Child::RubShown window{"wiper", "wipercol", "Arrow4", "Smudge1"};
    int idle = 0;
    while (child.scene() == "BabyRoomDecoration") {
        if (!hinted_trash(child).empty()) {
            co_await take_out_trash(child);
        } else if (child.sees("dirt_cleanerHint")) {
            co_await scrub(child, floor);
        } else if (child.sees("wiperHint")) {
            co_await scrub(child, window);
        } else if (child.sees("PopUpCrib")) {
            co_await mend_crib(child);
        } else if (child.sees("ArrowMain") || (child.sees("GRid") && !child.sees("Next"))) {
            co_await decorate(child);
        } else if (child.sees("BabyHearts") || (child.sees("Next") && idle > 10)) {
            co_await child.tap("Next");
            co_await child.wait(1.0f);
        } else if (child.sees("Next")) {
            co_await child.tap("Next");
            co_await child.until([&] { return child.sees("BabyHearts"); }, 2.0f, "the baby");
        } else {
            ++idle;
            co_await child.wait(kPause);
            continue;
        }
        idle = 0;
    }
}

}  // namespace nestling::autoplay
