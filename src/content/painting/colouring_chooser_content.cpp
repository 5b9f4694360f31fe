/*
 * Builds the scene where a child picks between drawings, colouring pages, painting and patterns,
 * and the screens behind the last three. The entry function at the end makes the chooser's
 * controller and one set of feedback, then builds the screens one after another; each gets a copy
 * of that feedback, comes back hidden and is handed to the chooser. Within a screen the controller
 * exists before its buttons, whose listeners refer to it. Buttons and the lists given to a
 * controller are filled in the same order, so a button's number and its entry in a list belong
 * together.
 */
#include "content/painting/colouring_chooser_content.h"

#include <array>
#include <string>

#include "content/common/canvas_sprite.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/painting/drawings.h"
#include "content/painting/palette_buttons.h"
#include "content/progress/item_lock.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/physics/box_collider.h"
#include "platform/render/pixel_texture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/painting/btns_selection.h"
#include "scenes/painting/coloring.h"
#include "scenes/painting/colouring_chooser.h"
#include "scenes/painting/delete_stickers.h"
#include "scenes/painting/drawable.h"
#include "scenes/painting/drawable_drawing_color.h"
#include "scenes/painting/drawing_settings.h"
#include "scenes/painting/drawing_settings_drawing_color.h"
#include "scenes/painting/my_color_paint.h"
#include "scenes/painting/paiting_scene.h"
#include "scenes/painting/stamp_printer.h"

namespace nestling {
namespace {

constexpr int kRoomOrder = 0;
constexpr int kScreenOrder = 10;
// A region adds its index to this, so the rocket's five take 12 to 16, still below the hint at 30.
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
// One colouring page. A region's place in the list sets its picture (key_1, key_2 and on), its
// draw order and its object's number, so moving an entry means renaming pictures too.
struct Page {
    const char* key;
    std::vector<Region> regions;  // in colouring order
};
// A page's place here is its number in the chooser, counted from 1. The cards stand 270 units
// apart from -270, so three fit the 900-unit panel; a fourth would be centred at 540, past the
// edge at 450. Keys must begin with a lower-case letter, which add_page turns into a capital.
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

// A colour to paint with. The key completes the button's name and its voice clip, as in
// voice/colour_red, so a new colour needs a clip of that name.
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
    // The corner (0, 0) goes to (-240, 240), the middle (256, 256) to (0, 0) and (512, 512) to
    // (240, -240).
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
        // No position is set: a region's picture spans the whole page, so laying them all on the
        // centre brings the pieces together.
        Object& region = root.create_child(name + "Region" + std::to_string(i + 1));
        Sprite picture =
            art.picture(std::string("painting/") + page.key + "_" + std::to_string(i + 1));
        picture.pixels_per_unit = kRegionPixelsPerUnit;
        region.add<SpriteRenderer>(picture, kRegionOrder + static_cast<int>(i));
        // The tap box is on a child so that it can sit over its region while the picture stays
        // centred. The ice cream's first region runs from (-84.4, 5.6) to (84.4, -219.4), which
        // gives a centre of (0, -106.9) and a box of 168.75 by 225. The top has the larger y here,
        // hence a.y - b.y for the height.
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
        // The last arm takes whatever name is not matched before it, here Click1; a fifth name
        // needs an arm of its own or it would play that clip too.
        const std::string clip = std::string(sound) == "ColoringBgSound"
                                     ? "painting/colouring_music"
                                 : std::string(sound) == "CollectSound4" ? "painting/page_chosen"
                                 : std::string(sound) == "CollectSound1" ? "painting/chooser"
                                                                         : "painting/play";
        screen.create_child(sound).add<AudioSource>(clip);
    }
    for (const Page& page : kPages) add_page(screen, coloring, page, art);

    // One hint serves the whole screen, so it hangs from the screen and not from a page, which
    // would hide it along with itself.
    Object& hint = screen.create_child("RegionHint");
    hint.add<SpriteRenderer>(canvas_picture(art, "ui/point_down"), kHintOrder);
    hint.add<DownArrowEffect>();
    hint.set_active(false);
    coloring.Hint = hint.ref();

    // The colours down the right, in two columns.
    const Sprite disc = art.picture("ui/disc");
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        // Even indexes go left and odd ones right, with a new row after two: blue, index 4, is at
        // (300, -20) and brown, index 7, at (400, -130).
        const Vec2 at{i % 2 == 0 ? 300.0f : 400.0f, 200.0f - 110.0f * static_cast<float>(i / 2)};
        Object& b = ui::round_button(screen, std::string("Colour_") + kColours[i].key, at, 96,
                                     kColours[i].shown, disc, {});
        b.children().front()->set_active(false);  // a plain disc of the colour
        coloring.ColorSounds.push_back(
            b.add<AudioSource>(std::string("voice/colour_") + kColours[i].key).ref<AudioSource>());
        // The listener keeps a Ref and checks it, so a click that comes after the controller is
        // gone does nothing. The number is copied, as the loop's variable does not outlive the
        // loop.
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
        // The small picture is the page's own regions laid over one another in the same order as
        // on the page, so a card needs no picture of its own.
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

// ---- Painting with stamps and stickers ----------------------------------------------------

constexpr float kPaintPage = 440;  // the drawing's size on screen, canvas units
// Shared by the paint page and the pattern page. Their canvases build the mask from it (1 << 8, or
// 256), so page and mask change together.
constexpr int kPaintLayer = 8;
constexpr int kPaintPageOrder = 12;
// From the back, the paint screen draws the page at 12, the bin at 18, the stamp at 19 and
// stickers at 20, so a sticker over the bin stays in front of it.
constexpr int kStickerOrder = 20;
constexpr int kStamps = 9, kStickers = 6;
constexpr Vec2 kPanelsAt{420, 10};
constexpr Vec2 kPanelSize{330, 520};
// The sticker area over the page: its units are those the stickers' places are given in, 100
// across the page, so that the stickers' range covers the page and the bin beside it.
constexpr float kStickerUnits = kPaintPage / 100;
constexpr float kStickerPixelsPerUnit = 128.0f / 22.0f;  // a sticker 22 units across
// Measured from the sticker area's centre in its own units this is about (-66, -27), left of the
// page's edge at -50.
constexpr Vec2 kBinAt{-380, -110};
// Numbers count from 1: stamps 8 and 9 of nine are locked and, below, stickers 5 and 6 of six.
bool paint_stamp_locked(int number) { return number >= 8; }
bool sticker_locked(int number) { return number >= 5; }

// Button `k` (from 0) of a panel's grid, three a row from the top.
Vec2 panel_spot(int k, int rows, float step) {
    // The grid is centred on the panel, so rows must be the true number of rows. With 3 rows and a
    // step of 100, button 0 is at (-100, 100), button 4 at (0, 0) and button 8 at (100, -100).
    const float top = step * static_cast<float>(rows - 1) / 2.0f;
    return {step * static_cast<float>(k % 3 - 1), top - step * static_cast<float>(k / 3)};
}

// A panel of the tool column: an object at `origin` (a drawer's panel sits below it, where
// its slide ends) or the panel itself.
Object& add_panel(Object& screen, const std::string& name, Vec2 at, Assets& art) {
    return ui::image(screen, name, at, kPanelSize, palette::kCream, art.picture("ui/panel"));
}

// Builds the painting screen: the page, the sticker area and the bin, then the tool buttons and a
// panel for each. The panels join MainPanels in the order colours, stamps, stickers, which is the
// order of tools 1, 2 and 3, so a new tool has to go in at the same place in both.
Object& add_paint_screen(Scene& s, const Feedback& feedback, Assets& art) {
    Object& screen = ui::canvas(s, "PaintScreen", kScreenOrder);
    auto& paint = screen.create_child("PaintController").add<MyColorPaint>();
    static_cast<Feedback&>(paint) = feedback;
    auto& palette =
        screen.create_child("PaintPalette").add<painting::DrawingSettings_DrawingColor>();
    Ref<AudioSource> brush = screen.create_child("PaintBrushSound")
                                 .add<AudioSource>("painting/brushing", true)
                                 .ref<AudioSource>();

    ui::decor(screen, "PaintSheet", kPageAt, {kPaintPage + 40, kPaintPage + 40}, palette::kWhite,
              art.picture("ui/panel"));
    Object& page = screen.create_child("PaintPage");
    page.layer = kPaintLayer;
    page.transform.set_local_position({kPageAt.x, kPageAt.y, 0});
    Sprite picture = art.picture("painting/page_teddy");
    // drawings::kPageSize is a separate constant from the kPageSize above: a picture that many
    // pixels wide comes out 440 units wide.
    picture.pixels_per_unit = drawings::kPageSize / kPaintPage;
    auto& shown = page.add<SpriteRenderer>(picture, kPaintPageOrder);
    page.add<BoxCollider2D>();
    shown.sprite.path.clear();  // the size stays: the canvas puts the page's pixels in
    auto& canvas = page.add<painting::Drawable_DrawingColor>();
    canvas.Drawing_Layers = 1u << kPaintLayer;
    // The renderer's path has been cleared, so the canvas is given the name itself; it has to be
    // the picture whose size the renderer took above.
    canvas.picture_path = "painting/page_teddy";
    canvas.BrushSound = brush;

    Object& area = screen.create_child("StickerArea");
    area.transform.set_local_position({kPageAt.x, kPageAt.y, 0});
    area.transform.set_local_scale({kStickerUnits, kStickerUnits, 1});
    Object& sticker = area.create_child("StickerTemplate");
    sticker.tag = "Stickers";
    Sprite sticker_picture = art.picture("Paintstickers/1");
    sticker_picture.pixels_per_unit = kStickerPixelsPerUnit;
    sticker.add<SpriteRenderer>(sticker_picture, kStickerOrder);
    sticker.set_active(false);
    paint.Sticker = sticker.ref();
    paint.StickerArea = area.ref();

    // Made in the scene and not under the screen, so its place is in world units and hiding the
    // screen does not hide it. At x = 20 it waits beyond the room, which is 1280 canvas units or
    // 16 world units wide, 8 to each side of the middle.
    Object& stamp = s.create("PaintStampImage");
    stamp.transform.set_position({20, 0, kStampZ});
    stamp.add<SpriteRenderer>(art.picture("Stamps/1"), kStickerOrder - 1);
    paint.StampImage = stamp.ref();

    Object& bin = screen.create_child("Delete1");
    bin.transform.set_local_position({kBinAt.x, kBinAt.y, 0});
    bin.add<SpriteRenderer>(canvas_picture(art, "painting/bin"), kStickerOrder - 2);
    bin.add<BoxCollider2D>().is_trigger = true;
    bin.add<DeleteStickers>();

    // The tools down the left: colours, stamps, stickers, share, and the way out.
    const Sprite disc = art.picture("ui/disc");
    const std::array<const char*, 3> tools = {"painting/brush", "painting/stamps",
                                              "painting/stickers"};
    const std::array<Color, 3> tints = {palette::kPeach, palette::kSky, palette::kMint};
    // The buttons stand 130 apart at 200, 70 and -60, and Share follows at -190. The listener
    // passes i + 1, so the tools count from 1.
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Object& b = ui::round_button(screen, "Tool" + std::to_string(i + 1),
                                     {-560, 200 - 130 * static_cast<float>(i)}, 112, tints[k], disc,
                                     art.picture(tools[k]));
        Ref<MyColorPaint> to = paint.ref<MyColorPaint>();
        b.get<Button>()->add_listener([to, i] {
            if (MyColorPaint* p = to.get()) p->ToolSelection(i + 1);
        });
    }
    Object& share = ui::round_button(screen, "Share", {-560, -190}, 100, palette::kSun, disc,
                                     art.picture("painting/share"));
    ui::on_click(share, paint, &MyColorPaint::ShareScreenGame);

    // Colours: the brush's and the pencil's, one panel each under two tabs, all inside the
    // panel picture's border (which lies some 45 units in from its rectangle).
    Object& colours = add_panel(screen, "ColourPanel", kPanelsAt, art);
    paint.MainPanels.push_back(colours.ref());
    for (int tab = 0; tab < 2; ++tab) {
        const bool pencil = tab == 1;
        Object& t =
            ui::round_button(colours, pencil ? "PencilTab" : "BrushTab",
                             {-60.0f + 120.0f * static_cast<float>(tab), 180}, 84, palette::kWhite,
                             disc, art.picture(pencil ? "painting/pencil_tool" : "painting/brush"));
        Ref<MyColorPaint> to = paint.ref<MyColorPaint>();
        t.get<Button>()->add_listener([to, tab] {
            if (MyColorPaint* p = to.get()) p->ColorSelection(tab + 1);
        });
        Object& set = colours.create_child(pencil ? "PencilColours" : "BrushColours");
        set.transform.set_rect(kPanelSize);
        // Lowered to clear the tabs: the four rows run from 88 down to -164, so the top buttons
        // end at 126, under the tabs' lower edge at 138, and the bottom ones at -202, inside the
        // border at about -215.
        set.transform.set_local_position({0, -38, 0});
        for (int k = 0; k < kPaletteColours; ++k) {
            Ref<painting::DrawingSettings_DrawingColor> pen =
                palette.ref<painting::DrawingSettings_DrawingColor>();
            // Brush and pencil share one palette, so a colour button sets its tool's width as
            // well: without this a pencil colour picked after the brush would draw at the brush's
            // width.
            const int width = pencil ? PaitingScene::kPencilWidth : PaitingScene::kBrushWidth;
            add_palette_button(
                set, std::string(pencil ? "PaintPencil" : "PaintBrush") + std::to_string(k + 1),
                panel_spot(k, 4, 84), 76, k + 1, pencil, palette, art, [pen, width] {
                    if (auto* d = pen.get()) d->SetMarkerWidth(width);
                });
        }
        if (pencil) set.set_active(false);
        paint.PanelColors.push_back(set.ref());
    }

    // Stamps and stickers: drawers that slide into their panels.
    auto add_drawer = [&](const char* name, Vec3 down, int count, auto&& add_button) -> Object& {
        Object& holder = screen.create_child(std::string(name) + "Panel");
        holder.transform.set_rect(kPanelSize);
        // The drawer's lower place must fall on the panels' spot, so the holder is moved up by as
        // much as down.y lowers the drawer: with down.y at -500 the holder would stand at 510 and
        // the drawer at 510 - 500 = 10.
        holder.transform.set_local_position({kPanelsAt.x, kPanelsAt.y - down.y, 0});
        Object& drawer = add_panel(holder, name, {down.x, down.y}, art);
        // (count + 2) / 3 rounds the rows up: 9 stamps give 3 and 6 stickers give 2, while 7 would
        // give 3.
        for (int k = 0; k < count; ++k)
            add_button(drawer, k + 1, panel_spot(k, (count + 2) / 3, 100));
        holder.set_active(false);
        // The list gets the holder, which is shown or hidden as a whole, while the returned drawer
        // goes to C1 or C2 to slide inside it.
        paint.MainPanels.push_back(holder.ref());
        return drawer;
    };
    paint.C1 =
        add_drawer("StampDrawer", MyColorPaint::kC1Down, kStamps, [&](Object& d, int n, Vec2 at) {
            Object& b = ui::round_button(d, "PaintStamp" + std::to_string(n), at, 88, palette::kSky,
                                         disc, art.picture("Stamps/" + std::to_string(n)));
            Ref<MyColorPaint> to = paint.ref<MyColorPaint>();
            b.get<Button>()->add_listener([to, n] {
                if (MyColorPaint* p = to.get()) p->stampSelection(n);
            });
            // The lock's name is built from the number, as in Lock_ColorPaint_Stamp8, so
            // renumbering the stamps would pass a lock on to another picture.
            if (paint_stamp_locked(n))
                add_item_lock(paint, b, "Lock_ColorPaint_Stamp" + std::to_string(n), 30);
        }).ref();
    paint.C2 = add_drawer("StickerDrawer", MyColorPaint::kC2Down, kStickers,
                          [&](Object& d, int n, Vec2 at) {
                              Object& b = ui::round_button(
                                  d, "PaintSticker" + std::to_string(n), at, 88, palette::kMint,
                                  disc, art.picture("Paintstickers/" + std::to_string(n)));
                              Ref<MyColorPaint> to = paint.ref<MyColorPaint>();
                              b.get<Button>()->add_listener([to, n] {
                                  if (MyColorPaint* p = to.get()) p->StickersPlace(n);
                              });
                              if (sticker_locked(n))
                                  add_item_lock(paint, b,
                                                "Lock_ColorPaint_Sticker" + std::to_string(n), 30);
                          })
                   .ref();

    Object& exit = ui::action_button(screen, "PaintExit", ui::Action::Close, {-420, 330}, 100);
    ui::on_click(exit, paint, &MyColorPaint::ExitGame);
    add_not_enough_panel(s, paint);
    screen.set_active(false);
    return screen;
}

// ---- Patterns and stickers -----------------------------------------------------------------

constexpr float kPatternPage = 400;                        // pixels, and canvas units on screen
constexpr float kPatternStickerUnits = kPatternPage / 70;  // the stickers' range covers the page

// The references the pattern brush reveals: each the drawing's own shape, its clear
// surroundings and its outline kept, its inside filled by the pattern.
using Fill = Rgba8 (*)(int x, int y);
// A fill's place in this list is the pattern's index, from 0: it orders the references, the
// buttons and the values their clicks pass on. The first three are flat colours that ignore x and
// y; the others work in page pixels.
const std::array<Fill, 6> kFills = {{
    [](int, int) {
        return Rgba8{255, 150, 200, 255};
    },
    [](int, int) {
        return Rgba8{120, 190, 250, 255};
    },
    [](int, int) {
        return Rgba8{255, 220, 80, 255};
    },
    [](int x, int y) {
        // Diagonal stripes, 16 pixels wide along a row: x + y from 0 to 15 gives 0 and white, 16
        // to 31 gives 1 and pink.
        return (x + y) / 16 % 2 ? Rgba8{255, 120, 170, 255} : Rgba8{255, 255, 255, 255};
    },
    [](int x, int y) {
        // White dots, one to a 24-pixel cell and centred at 12: (12, 12) gives 0 and is white,
        // while (18, 12) gives exactly 36 and is already green.
        const int dx = x % 24 - 12, dy = y % 24 - 12;
        return dx * dx + dy * dy < 36 ? Rgba8{255, 255, 255, 255} : Rgba8{110, 210, 160, 255};
    },
    [](int x, int y) {
        return (x / 20 + y / 20) % 2 ? Rgba8{250, 160, 60, 255} : Rgba8{255, 230, 120, 255};
    },
}};

std::shared_ptr<PixelTexture> patterned(const PixelTexture& drawing, Fill fill) {
    auto p = std::make_shared<PixelTexture>(drawing);
    std::vector<Rgba8> pixels = p->pixels();
    for (int y = 0; y < p->height(); ++y)
        for (int x = 0; x < p->width(); ++x) {
            Rgba8& c = pixels[static_cast<std::size_t>(y * p->width() + x)];
            // Fully clear pixels and the outline are kept; the others, half-clear ones too, become
            // the fill's opaque colour. The fill sees the page's coordinates, so a pattern runs on
            // in step from one shape to the next.
            if (c.a != 0 && !painting::is_outline(c)) c = fill(x, y);
        }
    p->set_pixels(pixels);
    return p;
}

// Wraps pixels held in memory as a sprite, with no picture path. The size is read before the
// pointer is moved into the sprite, because after the move pixels is null.
Sprite writable_sprite(std::shared_ptr<PixelTexture> pixels, float pixels_per_unit) {
    Sprite s;
    s.width = pixels->width();
    s.height = pixels->height();
    s.pixels_per_unit = pixels_per_unit;
    s.pixels = std::move(pixels);
    return s;
}

// Builds the pattern screen on the plan of the painting screen: page, sticker area, tools, then a
// panel for each tool. Panel gets the patterns first and the stickers second, as tools 1 and 2.
Object& add_pattern_screen(Scene& s, const Feedback& feedback, Assets& art) {
    Object& screen = ui::canvas(s, "PatternScreen", kScreenOrder);
    auto& btns = screen.create_child("PatternController").add<BtnsSelection>();
    static_cast<Feedback&>(btns) = feedback;
    auto& settings = screen.create_child("PatternPalette").add<painting::DrawingSettings>();

    ui::decor(screen, "PatternSheet", kPageAt, {kPatternPage + 40, kPatternPage + 40},
              palette::kWhite, art.picture("ui/panel"));
    Object& page = screen.create_child("PatternPage");
    page.layer = kPaintLayer;
    page.transform.set_local_position({kPageAt.x, kPageAt.y, 0});
    const auto drawing = art.pixels("painting/pattern_page");
    // The page gets a copy of the pixels, so that drawing on it leaves the picture the references
    // are made from as it was. If there are no pixels to copy, the plain picture is shown and
    // referenceImage stays empty.
    Sprite shown = drawing ? writable_sprite(std::make_shared<PixelTexture>(*drawing), 1.0f)
                           : art.picture("painting/pattern_page");
    page.add<SpriteRenderer>(shown, kPaintPageOrder);
    page.add<BoxCollider2D>();
    auto& canvas = page.add<painting::Drawable>();
    canvas.Drawing_Layers = 1u << kPaintLayer;
    // The references have the page's size and density, so they match it pixel for pixel, and index
    // k comes from kFills[k].
    if (drawing)
        for (Fill f : kFills)
            canvas.referenceImage.push_back(writable_sprite(patterned(*drawing, f), 1.0f));
    settings.drawables = {canvas.ref<painting::Drawable>()};

    Object& area = screen.create_child("PatternStickerArea");
    area.transform.set_local_position({kPageAt.x, kPageAt.y, 0});
    area.transform.set_local_scale({kPatternStickerUnits, kPatternStickerUnits, 1});
    Object& sticker = area.create_child("PatternStickerTemplate");
    Sprite sticker_picture = art.picture("sticker/sticker1");
    sticker_picture.pixels_per_unit = 128.0f / 15.0f;  // 15 units across
    sticker.add<SpriteRenderer>(sticker_picture, kStickerOrder);
    sticker.set_active(false);
    btns.Sticker = sticker.ref();
    btns.StickerArea = area.ref();

    // The tools down the left, each with its highlight; share below.
    const Sprite disc = art.picture("ui/disc");
    const std::array<const char*, 2> tools = {"painting/patterns", "painting/stickers"};
    for (int i = 0; i < 2; ++i) {
        Object& b = ui::round_button(screen, "PatternTool" + std::to_string(i + 1),
                                     {-560, 200 - 130 * static_cast<float>(i)}, 112, palette::kSky,
                                     disc, art.picture(tools[static_cast<std::size_t>(i)]));
        // The ring starts with alpha 0, so it is there but cannot be seen; at 130 across it
        // reaches past the 112-unit button.
        Object& shine =
            ui::decor(b, "Shine", {0, 0}, {130, 130}, {1, 1, 1, 0}, art.picture("ui/ring"));
        btns.Shinetool.push_back(shine.ref());
        Ref<BtnsSelection> to = btns.ref<BtnsSelection>();
        b.get<Button>()->add_listener([to, i] {
            if (BtnsSelection* p = to.get()) p->ToolsSelection(i + 1);
        });
    }
    Object& share = ui::round_button(screen, "PatternShare", {-560, -90}, 100, palette::kSun, disc,
                                     art.picture("painting/share"));
    ui::on_click(share, btns, &BtnsSelection::ShareScreenGame);

    // The patterns: a swatch of each, made from its fill.
    Object& patterns = add_panel(screen, "PatternPanel", kPanelsAt, art);
    btns.Panel.push_back(patterns.ref());
    for (std::size_t k = 0; k < kFills.size(); ++k) {
        auto swatch = std::make_shared<PixelTexture>(64, 64);
        // Taking each second pixel fits a 128-pixel piece of the pattern into 64, so a 16-pixel
        // stripe is 8 wide here.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) swatch->set_pixel(x, y, kFills[k](x * 2, y * 2));
        Object& b = ui::button(patterns, "Pattern" + std::to_string(k),
                               panel_spot(static_cast<int>(k), 2, 100), {84, 84}, palette::kWhite,
                               "", writable_sprite(swatch, 1.0f));
        Object& shine =
            ui::decor(b, "Shine", {0, 0}, {104, 104}, {1, 1, 1, 0}, art.picture("ui/ring"));
        btns.Shine.push_back(shine.ref());
        Ref<BtnsSelection> to = btns.ref<BtnsSelection>();
        Ref<painting::DrawingSettings> pen = settings.ref<painting::DrawingSettings>();
        // Patterns count from 0, in step with referenceImage, while tools and stickers count from
        // 1.
        const int index = static_cast<int>(k);
        b.get<Button>()->add_listener([to, pen, index] {
            if (BtnsSelection* p = to.get()) p->SelectPattern(index);
            if (painting::DrawingSettings* d = pen.get()) d->SetPattern(index);
        });
    }

    // The stickers, in a drawer that slides into its panel.
    Object& holder = screen.create_child("PatternStickerPanel");
    holder.transform.set_rect(kPanelSize);
    // Set off vertically as in the paint screen's drawers, so that a drawer at kC1Down.y falls on
    // kPanelsAt.y. The x is not made up for here; the buttons below do that.
    holder.transform.set_local_position({kPanelsAt.x, kPanelsAt.y - BtnsSelection::kC1Down.y, 0});
    Object& drawer = add_panel(holder, "PatternStickerDrawer",
                               {BtnsSelection::kC1Down.x, BtnsSelection::kC1Down.y}, art);
    drawer.transform.set_local_position(BtnsSelection::kC1Down);
    for (int n = 1; n <= 6; ++n) {
        // Subtracting kC1Down.x centres the buttons on kPanelsAt.x although the drawer itself
        // stands kC1Down.x to the side.
        Object& b = ui::round_button(drawer, "PatternSticker" + std::to_string(n),
                                     panel_spot(n - 1, 2, 100) - Vec2{BtnsSelection::kC1Down.x, 0},
                                     88, palette::kMint, disc,
                                     art.picture("sticker/sticker" + std::to_string(n)));
        Object& shine =
            ui::decor(b, "Shine", {0, 0}, {108, 108}, {1, 1, 1, 0}, art.picture("ui/ring"));
        btns.Shine2.push_back(shine.ref());
        Ref<BtnsSelection> to = btns.ref<BtnsSelection>();
        b.get<Button>()->add_listener([to, n] {
            if (BtnsSelection* p = to.get()) p->StickersPlace(n);
        });
    }
    holder.set_active(false);
    btns.Panel.push_back(holder.ref());
    btns.C1 = drawer.ref();
    screen.set_active(false);
    return screen;
}

}  // namespace

// Fills the scene. The feedback has to come before the screens, which copy it into their
// controllers. The drawings card has no screen built for it here, unlike the other three.
void colouring_chooser_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& chooser = s.create("ChooserController").add<ColouringChooser>();
    const Feedback feedback = add_feedback_pool(s);
    static_cast<Feedback&>(chooser) = feedback;

    Object& room = ui::canvas(s, "Room", kRoomOrder);
    ui::decor(room, "Wall", {0, 0}, {1280, 800}, palette::kWhite, art.picture("rooms/painting"));
    ui::decor(room, "Shade", {0, 0}, {1280, 800}, {1, 1, 1, 0.55f});

    // The cards sit on a canvas of their own, handed over below as Chooser, so they can be hidden
    // without the wall behind them.
    Object& cards = ui::canvas(s, "Chooser", kScreenOrder);
    ui::text(cards, "Title", "What shall we colour?", {0, 240}, {1150, 80}, 56, palette::kInk);
    Object& drawings = ui::button(cards, "Drawings", {-400, -10}, {320, 320}, palette::kWhite, "",
                                  art.picture("ui/panel"));
    ui::decor(drawings, "Picture", {0, 0}, {260, 260}, palette::kWhite,
              art.picture("painting/thumb_house"));
    ui::on_click(drawings, chooser, &ColouringChooser::OpenDrawings);
    Object& pages = ui::button(cards, "ColouringPages", {400, -10}, {320, 320}, palette::kWhite, "",
                               art.picture("ui/panel"));
    // The card shows the first page, put together from its regions. The path spells out icecream
    // while the count comes from kPages[0], so the two must change together.
    for (std::size_t r = 0; r < kPages[0].regions.size(); ++r)
        ui::decor(pages, "Region" + std::to_string(r + 1), {0, 0}, {260, 260}, palette::kWhite,
                  art.picture("painting/icecream_" + std::to_string(r + 1)));
    ui::on_click(pages, chooser, &ColouringChooser::OpenColouringPages);
    Object& paint = ui::button(cards, "PaintCard", {0, -10}, {320, 320}, palette::kWhite, "",
                               art.picture("ui/panel"));
    ui::decor(paint, "Picture", {0, 0}, {230, 230}, palette::kWhite,
              art.picture("painting/stickers"));
    ui::on_click(paint, chooser, &ColouringChooser::OpenPaint);
    chooser.Chooser = cards.ref();
    chooser.ColouringScreen = add_colouring_screen(s, feedback, art).ref();
    chooser.PaintScreen = add_paint_screen(s, feedback, art).ref();
    Object& patterns = ui::button(cards, "PatternCard", {0, -230}, {200, 160}, palette::kWhite, "",
                                  art.picture("ui/panel"));
    ui::decor(patterns, "Picture", {0, 0}, {120, 120}, palette::kWhite,
              art.picture("painting/patterns"));
    ui::on_click(patterns, chooser, &ColouringChooser::OpenPatterns);
    chooser.PatternScreen = add_pattern_screen(s, feedback, art).ref();

    add_mini_game_hud(s, chooser, kHudOrder, {.coins = true, .board = false});
    chooser.Next->set_active(false);
}

}  // namespace nestling
