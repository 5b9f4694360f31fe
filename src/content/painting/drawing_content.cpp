#include "content/painting/drawing_content.h"

#include <array>
#include <string>

#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/painting/drawings.h"
#include "content/painting/palette_buttons.h"
#include "content/progress/item_lock.h"
#include "content/progress/mini_game_hud.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/painting/drawable_drawing_color.h"
#include "scenes/painting/drawing_settings_drawing_color.h"
#include "scenes/painting/paiting_scene.h"
#include "scenes/painting/stamp_printer.h"

namespace nestling {
namespace {

using painting::DrawingSettings_DrawingColor;

// Sorting orders, back to front: the room, the drawing (world sprites), the stamps printed on
// it, the trays, the heads-up layer.
constexpr int kRoomOrder = -10;
constexpr int kPageOrder = 5;
constexpr int kStampOrder = 10;
constexpr int kTrayOrder = 20;
constexpr int kHudOrder = 50;
// The layer whose colliders the canvases paint on.
constexpr int kPaintLayer = 8;

// In canvas units (1280 x 800, origin at the centre): the page on the easel's board, the tray
// buttons down the left, the tray frame on the right.
constexpr Vec2 kPageAt{-110, 18};
constexpr Vec2 kPaperSize{536, 548};
constexpr std::array<Vec2, 3> kTrayButtons = {{{-548, 160}, {-548, 20}, {-548, -120}}};
constexpr float kTrayButton = 124;
constexpr Vec2 kGridAt{420, 10};
constexpr Vec2 kGridSize{330, 520};
// A tray sits where its content, dropped to (-7, y), lands on the frame's middle.
constexpr Vec2 kTrayAt{7, 140};
constexpr float kToolButton = 84;
constexpr float kToolStep = 96;
constexpr Vec2 kStampTemplateAt{20, 0};  // world units: beside the screen

constexpr int kStamps = 9;
// Locked until bought: the last two colours before the eraser in each tray, the last two
// stamps. Keys are saved, so they never change.
constexpr int kColourPrice = 20;
constexpr int kStampPrice = 30;
bool colour_locked(int number) { return number == 10 || number == 11; }
bool stamp_locked(int number) { return number >= 8; }

// Button `k` (from 0) of a tray's grid: three a row from the top.
Vec2 grid_spot(int k, int rows) {
    const float top = kToolStep * static_cast<float>(rows - 1) / 2.0f;
    return {kToolStep * static_cast<float>(k % 3 - 1), top - kToolStep * static_cast<float>(k / 3)};
}

// A highlight ring around a tool button, dark until the button is chosen.
Object& add_shine(Object& button, float diameter, Assets& art) {
    Object& shine = ui::decor(button, "Shine", {0, 0}, {diameter + 18, diameter + 18},
                              palette::kSun, art.picture("ui/ring"));
    shine.get<Image>()->set_enabled(false);
    return shine;
}

// A tray: an object at kTrayAt in the frame, its content (child 0) where the drop ends.
Object& add_tray(Object& grid, PaitingScene& painting, const std::string& name, int i) {
    Object& tray = grid.create_child(name);
    tray.transform.set_rect({kGridSize.x, kGridSize.y});
    tray.transform.set_local_position({kTrayAt.x, kTrayAt.y, 0});
    Object& content = tray.create_child(name + "Content");
    content.transform.set_rect({kGridSize.x, kGridSize.y});
    content.transform.set_local_position({PaitingScene::kTrayFrom.x, PaitingScene::kTrayTo[i], 0});
    painting.Scrollers.push_back(tray.ref());
    return content;
}

void add_colour_tray(Object& grid, PaitingScene& painting, DrawingSettings_DrawingColor& palette,
                     bool pencils, Assets& art) {
    const int tray = pencils ? 1 : 0;
    Object& content = add_tray(grid, painting, pencils ? "Pencils" : "Brushes", tray);
    for (int k = 0; k < kPaletteColours; ++k) {
        const int number = k + 1;
        const std::string name = (pencils ? "Pencil" : "Brush") + std::to_string(number);
        Ref<PaitingScene> scene = painting.ref<PaitingScene>();
        Object& b =
            add_palette_button(content, name, grid_spot(k, 4), kToolButton, number, pencils,
                               palette, art, [scene, number, pencils] {
                                   if (PaitingScene* p = scene.get())
                                       pencils ? p->PencilClick(number) : p->PenClick(number);
                               });
        Object& shine = add_shine(b, kToolButton, art);
        (pencils ? painting.Shinepencil : painting.ShineColor).push_back(shine.ref());
        if (colour_locked(number))
            add_item_lock(painting, b,
                          std::string("Lock_Painting_") + (pencils ? "Pencil" : "Brush") +
                              std::to_string(number),
                          kColourPrice);
    }
}

void add_stamp_tray(Object& grid, PaitingScene& painting, Assets& art) {
    Object& content = add_tray(grid, painting, "Stamps", 2);
    const Sprite disc = art.picture("ui/disc");
    for (int k = 0; k < kStamps; ++k) {
        const int number = k + 1;
        Object& b = ui::round_button(content, "Stamp" + std::to_string(number), grid_spot(k, 3),
                                     kToolButton + 10, palette::kSky, disc,
                                     art.picture("Stamps/" + std::to_string(number)));
        Object& shine = add_shine(b, kToolButton + 10, art);
        painting.StampShine.push_back(shine.ref());
        Ref<PaitingScene> scene = painting.ref<PaitingScene>();
        b.get<Button>()->add_listener([scene, number] {
            if (PaitingScene* p = scene.get()) p->stampSelection(number);
        });
        if (stamp_locked(number))
            add_item_lock(painting, b, "Lock_Painting_Stamp" + std::to_string(number), kStampPrice);
    }
}

// The drawings on the easel: world sprites under a root in canvas units, each a colour canvas
// that reads its picture only when it is shown.
void add_drawings(Scene& s, PaitingScene& painting, Assets& art) {
    Object& easel = s.create("Easel");
    easel.transform.set_local_scale(
        {1.0f / Canvas::kUnitsPerWorldUnit, 1.0f / Canvas::kUnitsPerWorldUnit, 1.0f});
    std::vector<Ref<painting::Drawable_DrawingColor>> canvases;
    for (const char* key : drawings::kKeys) {
        std::string name = key;
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        Object& shape = easel.create_child(name);
        shape.transform.set_local_position({kPageAt.x, kPageAt.y, 0});
        Object& page = shape.create_child("Page");
        page.layer = kPaintLayer;
        const std::string path = std::string("painting/page_") + key;
        Sprite picture = art.picture(path);
        picture.pixels_per_unit = 1.0f;  // one pixel a canvas unit
        auto& shown = page.add<SpriteRenderer>(picture, kPageOrder);
        page.add<BoxCollider2D>();
        // The size stays, the path goes: the canvas puts the page's own pixels in when it
        // wakes, and a path here would have the window decode ten pages that are never drawn.
        shown.sprite.path.clear();
        auto& canvas = page.add<painting::Drawable_DrawingColor>();
        canvas.Drawing_Layers = 1u << kPaintLayer;
        canvas.picture_path = path;
        canvas.BrushSound = painting.BrushSound;
        shape.set_active(false);
        painting.shapes.push_back(shape.ref());
    }
}

}  // namespace

void drawing_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& painting = s.create("PaintingController").add<PaitingScene>();
    static_cast<Feedback&>(painting) = add_feedback_pool(s);
    auto& palette = s.create("Palette").add<DrawingSettings_DrawingColor>();
    painting.BrushSound =
        s.create("BrushSound").add<AudioSource>("painting/brushing", true).ref<AudioSource>();

    Object& room = ui::canvas(s, "Room", kRoomOrder);
    ui::decor(room, "Wall", {0, 0}, {1280, 800}, palette::kWhite, art.picture("rooms/painting"));
    ui::decor(room, "Paper", kPageAt, kPaperSize, palette::kWhite);
    add_drawings(s, painting, art);

    Object& stamp = s.create("StampImage");
    stamp.transform.set_position({kStampTemplateAt.x, kStampTemplateAt.y, kStampZ});
    stamp.add<SpriteRenderer>(art.picture("Stamps/1"), kStampOrder);
    painting.StampImage = stamp.ref();

    Object& trays = ui::canvas(s, "Trays", kTrayOrder);
    const std::array<const char*, 3> tools = {"painting/brush", "painting/pencil_tool",
                                              "painting/stamps"};
    const std::array<const char*, 3> names = {"BrushTray", "PencilTray", "StampTray"};
    const std::array<Color, 3> tints = {palette::kPeach, palette::kMint, palette::kSky};
    const Sprite disc = art.picture("ui/disc");
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Object& b = ui::round_button(trays, names[k], kTrayButtons[k], kTrayButton, tints[k], disc,
                                     art.picture(tools[k]));
        Ref<PaitingScene> scene = painting.ref<PaitingScene>();
        b.get<Button>()->add_listener([scene, i] {
            if (PaitingScene* p = scene.get()) p->ScrollerOn(i);
        });
    }
    Object& grid =
        ui::image(trays, "Grid", kGridAt, kGridSize, palette::kCream, art.picture("ui/panel"));
    // A tray's content drops in from above the frame, over the coins; the frame clips it. (A
    // scroll view clips what it holds; switched off, it takes no drags from the tray's taps.)
    grid.add<ScrollView>().set_enabled(false);
    painting.Grid = grid.ref();
    add_colour_tray(grid, painting, palette, false, art);
    add_colour_tray(grid, painting, palette, true, art);
    add_stamp_tray(grid, painting, art);
    // The brush colours show first.
    for (std::size_t i = 1; i < painting.Scrollers.size(); ++i)
        painting.Scrollers[i]->set_active(false);

    add_mini_game_hud(s, painting, kHudOrder, {.coins = true, .board = false});
}

}  // namespace nestling
