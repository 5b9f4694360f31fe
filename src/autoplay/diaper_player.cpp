// The diaper change, read off the screen: while the design view is up it opens the colour
// list, picks a colour and paints across the diaper, does the same with a pattern, sticks two
// stickers on and drags one of them, then taps Done; in the changing view it waits for the
// new diaper to come to rest, carries it onto the baby's bottom, taps the blanket, and once
// the baby sleeps goes Home, where the hand points.
#include <optional>
#include <string>
#include <vector>

#include "autoplay/players.h"

namespace nestling::autoplay {
namespace {

constexpr float kPause = 0.4f;
constexpr float kListSlide = 0.7f;  // a list sliding in, and a sticker flying on
constexpr int kStrokeSteps = 10;    // a leg of a brush stroke, a sixth of a second
constexpr int kCarrySteps = 30;

// One long stroke to and fro over the diaper, begun on it (a stroke begun off the diaper
// paints nothing), row under row from the waistband to the bottom, each a little past the
// diaper's edges on both sides (wide along the waistband, narrower towards the legs), as a
// child colours it in to the very edge.
Play paint(Child& child) {
    const std::optional<Vec2> diaper = child.where("DiaperLines");
    if (!diaper) co_return;
    const Vec2 d = *diaper;
    struct Row {
        float y, half_width;
    };
    std::vector<Vec2> path;
    float side = -1.0f;
    for (Row r : {Row{150, 300}, Row{120, 300}, Row{80, 295}, Row{40, 275}, Row{0, 235},
                  Row{-40, 190}, Row{-80, 155}, Row{-115, 135}, Row{-150, 125}}) {
        path.push_back(d + Vec2{side * r.half_width, r.y});
        path.push_back(d + Vec2{-side * r.half_width, r.y});
        side = -side;
    }
    child.press(d);
    co_await child.ticks(1);
    co_await child.move_along(d, path, kStrokeSteps);
    child.release();
    co_await child.wait(kPause);
}

// The last sticker on the diaper ("Sticker" and its number), if there is one.
std::optional<Seen> newest_sticker(const Child& child) {
    std::optional<Seen> newest;
    for (const Seen& s : child.seen_starting_with("Sticker")) {
        const std::string number = s.name.substr(7);
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
            newest = s;
    }
    return newest;
}

Play open_list(Child& child, const char* tab, const std::string& item) {
    co_await child.tap(tab);
    co_await child.until([&] { return child.sees(item); }, 2.0f, item);
    co_await child.wait(kListSlide);
}

Play design(Child& child) {
    co_await child.until([&] { return child.sees("ColoursTab"); }, 3.0f, "the list tabs");
    co_await child.wait(kPause);
    co_await open_list(child, "ColoursTab", "Colour5");
    co_await child.tap("Colour5");
    co_await paint(child);
    co_await open_list(child, "PatternsTab", "Pattern1");
    co_await child.tap("Pattern1");
    co_await paint(child);
    co_await open_list(child, "StickersTab", "StickerButton4");
    for (const char* sticker : {"StickerButton4", "StickerButton7"}) {
        co_await child.tap(sticker);
        co_await child.wait(kListSlide);
    }
    // The newest sticker moved to the diaper's left.
    const std::optional<Seen> sticker = newest_sticker(child);
    const std::optional<Vec2> diaper = child.where("DiaperLines");
    if (sticker && diaper) {
        co_await child.drag(sticker->at, {diaper->x - 170.0f, diaper->y + 40.0f}, kCarrySteps);
        co_await child.wait(kPause);
    }
    co_await child.tap("Done");
}

// The new diaper has come in when it stands still on the screen.
Play diaper_arrives(Child& child) {
    std::optional<Vec2> last;
    int still = 0;
    co_await child.until(
        [&] {
            const std::optional<Vec2> now = child.where("DiaperLines");
            still = now && last && now->x == last->x && now->y == last->y ? still + 1 : 0;
            last = now;
            return still >= 6;
        },
        4.0f, "the new diaper");
}

}  // namespace

Play play_diaper(Child& child) {
    if (!child.sees("DiaperPanel")) co_await design(child);
    co_await child.until([&] { return child.sees("DiaperPanel"); }, 2.0f, "the changing table");
    if (!child.sees("Quilt") && !child.sees("Closeeye2")) {
        co_await diaper_arrives(child);
        co_await child.wait(kPause);
        co_await child.carry("DiaperLines", "DiaperColl", kCarrySteps);
        co_await child.until([&] { return child.sees("Quilt"); }, 2.0f, "the blanket");
    }
    if (!child.sees("Closeeye2")) {
        co_await child.wait(kPause);
        co_await child.tap("Quilt");
        co_await child.until([&] { return child.sees("Closeeye2"); }, 2.0f, "the baby asleep");
    }
    co_await child.until([&] { return child.sees("HomeHint"); }, 3.0f, "the hand at Home");
    co_await child.wait(kPause);
    co_await child.tap("Home");
}

}  // namespace nestling::autoplay
