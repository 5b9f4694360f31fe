#include "content/painting/colouring_chooser_content.h"

#include <array>
#include <string>

#include "content/common/canvas_sprite.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/painting/coloring.h"
#include "scenes/painting/colouring_chooser.h"

namespace nestling {
namespace {

constexpr int kRoomOrder = 0;
constexpr int kScreenOrder = 10;
constexpr int kRegionOrder = 12;
constexpr int kHintOrder = 30;
constexpr int kHudOrder = 50;

// Canvas units. A page is 480 units square, its regions baked at 400 pixels.
constexpr Vec2 kPageAt{-90, 10};
constexpr float kPageSize = 480;
constexpr float kRegionPixelsPerUnit = 400.0f / kPageSize;

// A region: its picture's number and its tap box on the 512-unit page it was drawn on (x from
// the left, y from the top, as in its drawing).
struct Region {
    float left, top, right, bottom;
};
struct Page {
    const char* key;
    std::vector<Region> regions;  // in colouring order
};
const std::array<Page, 3> kPages = {{
    {"icecream",
     {{166, 250, 346, 490}, {120, 150, 392, 280}, {172, 46, 340, 214}, {244, 4, 310, 68}}},
    {"rocket",
     {{206, 400, 306, 500},
      {120, 300, 196, 400},
      {316, 300, 392, 400},
      {182, 30, 330, 400},
      {212, 146, 300, 234}}},
    {"tulip",
     {{170, 380, 342, 496}, {160, 250, 252, 350}, {246, 220, 266, 384}, {170, 70, 342, 240}}},
}};

struct Colour {
    const char* key;
    Color shown;
};
constexpr Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}
const std::array<Colour, 8> kColours = {{
    {"red", rgb(235, 64, 52)},
    {"orange", rgb(247, 145, 40)},
    {"yellow", rgb(252, 221, 60)},
    {"green", rgb(92, 190, 84)},
    {"blue", rgb(64, 140, 230)},
    {"purple", rgb(150, 90, 210)},
    {"pink", rgb(246, 140, 190)},
    {"brown", rgb(150, 100, 60)},
}};

// From the 512-unit drawing to the page's local units (its centre, y up).
Vec2 on_page(float x, float y) {
    return {(x / 512 - 0.5f) * kPageSize, (0.5f - y / 512) * kPageSize};
}

Object& add_page(Object& screen, Coloring& coloring, const Page& page, Assets& art) {
    std::string name = page.key;
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    Object& root = screen.create_child(name);
    root.transform.set_local_position({kPageAt.x, kPageAt.y, 0});
    std::vector<Color> colours;
    for (const Colour& c : kColours) colours.push_back(c.shown);
    for (std::size_t i = 0; i < page.regions.size(); ++i) {
        const Region& r = page.regions[i];
        Object& region = root.create_child(name + "Region" + std::to_string(i + 1));
        Sprite picture =
            art.picture(std::string("painting/") + page.key + "_" + std::to_string(i + 1));
        picture.pixels_per_unit = kRegionPixelsPerUnit;
        region.add<SpriteRenderer>(picture, kRegionOrder + static_cast<int>(i));
        Object& tap = region.create_child(name + "Tap" + std::to_string(i + 1));
        const Vec2 a = on_page(r.left, r.top), b = on_page(r.right, r.bottom);
        tap.transform.set_local_position({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
        tap.add<BoxCollider2D>(Vec2{b.x - a.x, a.y - b.y});
        tap.add<ColoringRegion>().colours = colours;
    }
    root.set_active(false);
    coloring.ColoringObjects.push_back(root.ref());
    return root;
}

// The colouring pages' screen: the pages, their chooser, the colours, Play, the pages button
// and Back.
Object& add_colouring_screen(Scene& s, const Feedback& feedback, Assets& art) {
    Object& screen = ui::canvas(s, "ColouringScreen", kScreenOrder);
    ui::decor(screen, "Sheet", kPageAt, {kPageSize + 40, kPageSize + 40}, palette::kWhite,
              art.picture("ui/panel"));
    auto& coloring = screen.create_child("ColoringController").add<Coloring>();
    static_cast<Feedback&>(coloring) = feedback;
    for (const char* sound : {"ColoringBgSound", "CollectSound4", "CollectSound1", "Click1"}) {
        const std::string clip = std::string(sound) == "ColoringBgSound"
                                     ? "painting/colouring_music"
                                 : std::string(sound) == "CollectSound4" ? "painting/page_chosen"
                                 : std::string(sound) == "CollectSound1" ? "painting/chooser"
                                                                         : "painting/play";
        screen.create_child(sound).add<AudioSource>(clip);
    }
    for (const Page& page : kPages) add_page(screen, coloring, page, art);

    Object& hint = screen.create_child("RegionHint");
    hint.add<SpriteRenderer>(canvas_picture(art, "ui/point_down"), kHintOrder);
    hint.add<DownArrowEffect>();
    hint.set_active(false);
    coloring.Hint = hint.ref();

    // The colours down the right, in two columns.
    const Sprite disc = art.picture("ui/disc");
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const Vec2 at{i % 2 == 0 ? 300.0f : 400.0f, 200.0f - 110.0f * static_cast<float>(i / 2)};
        Object& b = ui::round_button(screen, std::string("Colour_") + kColours[i].key, at, 96,
                                     kColours[i].shown, disc, {});
        b.children().front()->set_active(false);  // a plain disc of the colour
        coloring.ColorSounds.push_back(
            b.add<AudioSource>(std::string("voice/colour_") + kColours[i].key).ref<AudioSource>());
        Ref<Coloring> to = coloring.ref<Coloring>();
        b.get<Button>()->add_listener([to, number] {
            if (Coloring* c = to.get()) c->ColorVoiceSound(number);
        });
    }
    Object& play = ui::round_button(screen, "Play", {-560, 150}, 120, palette::kMint, disc,
                                    art.picture("ui/play"));
    ui::on_click(play, coloring, &Coloring::Play_BUttonCLick);
    ui::on_click(play, coloring, &Coloring::Enable_Button);
    Object& pages = ui::round_button(screen, "PagesButton", {-560, 10}, 120, palette::kSun, disc,
                                     art.picture("painting/crayons"));
    ui::on_click(pages, coloring, &Coloring::OpenSelection);

    // The page chooser, over the screen until a page is picked.
    Object& selection = ui::image(screen, "Selection", {0, 0}, {1280, 800}, palette::kShade);
    ui::image(selection, "SelectionCard", {0, 0}, {900, 420}, palette::kCream,
              art.picture("ui/panel"));
    for (std::size_t p = 0; p < kPages.size(); ++p) {
        const int number = static_cast<int>(p) + 1;
        Object& card = ui::button(selection, "Page" + std::to_string(number),
                                  {-270.0f + 270.0f * static_cast<float>(p), 0}, {240, 240},
                                  palette::kWhite, "", art.picture("ui/panel"));
        for (std::size_t r = 0; r < kPages[p].regions.size(); ++r)
            ui::decor(card, "Region" + std::to_string(r + 1), {0, 0}, {210, 210}, palette::kWhite,
                      art.picture(std::string("painting/") + kPages[p].key + "_" +
                                  std::to_string(r + 1)));
        Ref<Coloring> to = coloring.ref<Coloring>();
        card.get<Button>()->add_listener([to, number] {
            if (Coloring* c = to.get()) c->SelectionBtn(number);
        });
    }
    coloring.Selection = selection.ref();
    // Back, over the page chooser too: the screen's one way back to the chooser.
    Object& back = ui::action_button(screen, "Back", ui::Action::Close, {-560, -130});
    ui::on_click(back, coloring, &Coloring::BackButton);
    screen.set_active(false);
    return screen;
}

}  // namespace

void colouring_chooser_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& chooser = s.create("ChooserController").add<ColouringChooser>();
    const Feedback feedback = add_feedback_pool(s);
    static_cast<Feedback&>(chooser) = feedback;

    Object& room = ui::canvas(s, "Room", kRoomOrder);
    ui::decor(room, "Wall", {0, 0}, {1280, 800}, palette::kWhite, art.picture("rooms/painting"));
    ui::decor(room, "Shade", {0, 0}, {1280, 800}, {1, 1, 1, 0.55f});

    Object& cards = ui::canvas(s, "Chooser", kScreenOrder);
    ui::text(cards, "Title", "What shall we colour?", {0, 240}, {1150, 80}, 56, palette::kInk);
    Object& drawings = ui::button(cards, "Drawings", {-220, -10}, {320, 320}, palette::kWhite, "",
                                  art.picture("ui/panel"));
    ui::decor(drawings, "Picture", {0, 0}, {260, 260}, palette::kWhite,
              art.picture("painting/thumb_house"));
    ui::on_click(drawings, chooser, &ColouringChooser::OpenDrawings);
    Object& pages = ui::button(cards, "ColouringPages", {220, -10}, {320, 320}, palette::kWhite, "",
                               art.picture("ui/panel"));
    for (std::size_t r = 0; r < kPages[0].regions.size(); ++r)
        ui::decor(pages, "Region" + std::to_string(r + 1), {0, 0}, {260, 260}, palette::kWhite,
                  art.picture("painting/icecream_" + std::to_string(r + 1)));
    ui::on_click(pages, chooser, &ColouringChooser::OpenColouringPages);
    chooser.Chooser = cards.ref();
    chooser.ColouringScreen = add_colouring_screen(s, feedback, art).ref();

    add_mini_game_hud(s, chooser, kHudOrder, {.coins = true, .board = false});
    chooser.Next->set_active(false);
}

}  // namespace nestling
