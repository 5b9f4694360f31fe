// The picker, the painting scene and the colouring pages, played as a child would: the
// picker's arrow to the second page and a drawing there; in the painting scene the page filled
// in with the brush in three colours, a pencil line, three stamps, and Next back to the picker,
// whose crayons lead to the colouring screens' chooser; there the colouring pages, the first
// page coloured region by region and back to the chooser; then painting with stamps and
// stickers, and home.
#include <cctype>
#include <string>
#include <vector>

#include "autoplay/players.h"

namespace nestling::autoplay {
namespace {

constexpr float kPause = 0.4f;
constexpr int kStrokeSteps = 24;
constexpr const char* kColoured = "coloured a drawing";

// Colours a band of the page on show with the finger down, to and fro a row at a time, from
// `top` to `bottom` (fractions of half the page's height, 1 at the top): as a child fills a
// picture in, the outline keeping the colour in its shapes.
Play scribble(Child& child, float top, float bottom, float row_step, std::string name = "Page",
              float kHalf = 236) {
    const auto page = child.where(name);
    if (!page) {
        child.fail("no page to paint");
        co_return;
    }
    std::vector<Vec2> path;
    bool rightwards = true;
    for (float y = top; y >= bottom; y -= row_step, rightwards = !rightwards) {
        path.push_back(*page + Vec2{(rightwards ? 1.0f : -1.0f) * kHalf, y * kHalf});
        path.push_back(*page + Vec2{(rightwards ? 1.0f : -1.0f) * kHalf, (y - row_step) * kHalf});
    }
    const Vec2 start = *page + Vec2{-kHalf, top * kHalf};
    child.press(start);
    co_await child.ticks(1);
    co_await child.move_along(start, path, kStrokeSteps / 2);
    child.release();
    co_await child.wait(kPause);
}

// Taps a tool's button, once no "not enough coins" note (a locked colour tapped) covers it.
Play choose(Child& child, const std::string& button) {
    const std::vector<std::string> notes{"NotEnoughClose"};
    co_await child.close_any(notes);
    co_await child.until([&] { return child.sees(button); }, 2.0f, button);
    co_await child.tap(button);
    co_await child.wait(kPause);
}

}  // namespace

Play play_drawing_selection(Child& child) {
    co_await child.until([&] { return child.sees("Right"); }, 3.0f, "the arrows");
    if (child.remembers(kColoured)) {  // back from the painting: now the colouring pages
        co_await child.wait(kPause);
        co_await child.tap("Crayons");
        co_return;
    }
    co_await child.wait(kPause);
    co_await child.tap("Right");
    co_await child.until([&] { return child.sees("Draw8"); }, 3.0f, "the second page");
    co_await child.wait(kPause);
    co_await child.tap("Draw8");
}

Play play_drawing(Child& child) {
    co_await child.until([&] { return child.sees("Page"); }, 3.0f, "the drawing");
    // The brush's dab is 33 pixels across: rows 0.11 of half the page (26 pixels) apart leave
    // no gaps.
    co_await choose(child, "Brush1");
    co_await scribble(child, 0.95f, 0.2f, 0.11f);
    co_await choose(child, "Brush4");
    co_await scribble(child, 0.2f, -0.4f, 0.11f);
    co_await choose(child, "Brush9");
    co_await scribble(child, -0.4f, -0.95f, 0.11f);
    co_await choose(child, "PencilTray");
    co_await choose(child, "Pencil5");
    co_await scribble(child, 0.1f, 0.02f, 0.04f);
    co_await choose(child, "StampTray");
    co_await choose(child, "Stamp1");
    const auto page = child.where("Page");
    for (Vec2 at : {Vec2{-120, 150}, Vec2{140, 160}, Vec2{0, -170}}) {
        if (page) co_await child.tap_at(*page + at);
        co_await child.wait(kPause);
    }
    child.remember(kColoured);
    co_await child.tap("Next");
}

constexpr const char* kColouredPages = "coloured a colouring page";

// Painting with stamps and stickers: the drawing filled in, two stamps, two stickers of which
// one goes in the bin, the share button.
Play paint_with_stickers(Child& child) {
    if (child.sees("PaintCard")) co_await choose(child, "PaintCard");
    co_await choose(child, "Tool1");
    co_await choose(child, "BrushTab");
    co_await choose(child, "PaintBrush5");
    co_await scribble(child, 0.9f, -0.9f, 0.14f, "PaintPage", 200);
    co_await choose(child, "Tool2");
    co_await child.wait(1.4f);  // the drawer slides in
    co_await choose(child, "PaintStamp2");
    const auto page = child.where("PaintPage");
    for (Vec2 at : {Vec2{-100, 120}, Vec2{110, -120}}) {
        if (page) co_await child.tap_at(*page + at);
        co_await child.wait(kPause);
    }
    co_await choose(child, "Tool3");
    co_await child.wait(1.4f);
    co_await choose(child, "PaintSticker1");
    co_await choose(child, "PaintSticker3");
    co_await child.wait(0.6f);  // they land and can be dragged
    std::string placed;         // the last sticker placed: "Sticker" and its number
    for (const Seen& s : child.seen_starting_with("Sticker"))
        if (s.name.size() > 7 && std::isdigit(static_cast<unsigned char>(s.name[7])))
            placed = s.name;
    if (!placed.empty()) {
        co_await child.carry(placed, "Delete1", 30);
        co_await child.until([&] { return !child.sees(placed); }, 1.0f, placed + " in the bin");
    }
    co_await choose(child, "Share");
    co_await child.tap("Home");
}

Play play_colouring_chooser(Child& child) {
    // Read off the screen: the cards, or one of the screens already open.
    const std::vector<std::string> notes{"NotEnoughClose"};
    co_await child.close_any(notes);
    co_await child.until(
        [&] {
            return child.sees("ColouringPages") || child.sees("Page1") ||
                   child.sees("PagesButton") || child.sees("Tool1") || child.sees("PatternTool1");
        },
        3.0f, "the colouring screens");
    if (child.sees("PatternTool1")) {  // patterns open (a child mashed its way there): home
        co_await child.tap("Home");
        co_return;
    }
    if (child.remembers(kColouredPages) || child.sees("Tool1")) {
        co_await paint_with_stickers(child);
        co_return;
    }
    if (child.sees("ColouringPages")) co_await choose(child, "ColouringPages");
    co_await child.until([&] { return child.sees("Page1") || child.sees("PagesButton"); }, 2.0f,
                         "the colouring pages");
    if (!child.sees("Page1")) co_await choose(child, "PagesButton");
    co_await choose(child, "Page1");
    co_await choose(child, "Play");
    // Each region in turn: the hand shows which; a colour, then a tap on it.
    const std::vector<std::string> colours{"Colour_pink", "Colour_yellow", "Colour_orange",
                                           "Colour_red"};
    for (std::size_t k = 0; k < colours.size(); ++k) {
        co_await choose(child, colours[k]);
        co_await choose(child, "IcecreamTap" + std::to_string(k + 1));
    }
    co_await child.wait(1.0f);
    child.remember(kColouredPages);
    co_await child.tap("Back");  // to the chooser again, for the other screen
}

}  // namespace nestling::autoplay
