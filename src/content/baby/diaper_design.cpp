// The design view: the diaper large on the left, three tabs on the right opening the option
// lists below them (colours, patterns, stickers), and Done.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/baby/diaper_builders.h"
#include "content/baby/diaper_canvases.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/baby/diaper_scene.h"
#include "scenes/painting/drawing_settings.h"

namespace nestling::diaper {
namespace {

constexpr float kTabY = 215.0f;
constexpr float kTabSize = 100.0f;
constexpr std::array<float, 3> kTabX = {300.0f, 420.0f, 540.0f};

// The panel of the lists, and the window each list shows through. A list's content slides in
// from above (DiaperScene::ScrollerOn) and comes to rest with its items here: in the window,
// `kColourRest` (or `kOtherRest`) below the content's own origin.
constexpr Vec2 kGridAt{420.0f, -40.0f};
constexpr Vec2 kGridSize{400.0f, 410.0f};
constexpr Vec2 kWindow{380.0f, 390.0f};
constexpr Vec2 kColourRest{0.0f, -731.0f};
constexpr Vec2 kOtherRest{10.475f, -475.65f};
constexpr float kCellPitch = 96.0f;
constexpr float kCellSize = 88.0f;
constexpr Vec2 kSwatchPitch{176.0f, 124.0f};
constexpr Vec2 kSwatchSize{160.0f, 98.0f};

constexpr Vec2 kDoneAt{560.0f, -310.0f};
constexpr Vec2 kTabHintAt{300.0f, 105.0f};

// A highlight behind an option button, off until its button is chosen.
Ref<Object> highlight(Object& parent, const std::string& name, Vec2 at, Vec2 size) {
    Object& ring = ui::image(parent, name, at, size, palette::kSun);
    Image& image = *ring.get<Image>();
    image.corner_radius = std::min(size.x, size.y) / 2.0f;
    image.raycast_target = false;
    image.set_enabled(false);
    return ring.ref();
}

// A list in the grid: its window clips the content (child 0) sliding in.
Object& option_list(Object& grid, const std::string& name) {
    Object& list = grid.create_child(name);
    list.transform.set_rect(kWindow);
    Object& content = list.create_child(name + "Content");
    auto& window = list.add<ScrollView>();
    window.content = content.ref();
    window.horizontal = false;
    window.vertical = false;
    list.set_active(false);
    return content;
}

// The place of item `index` (from 0) of a grid of `columns`, `pitch` apart, centred in the
// window once its content is at `rest`.
Vec2 cell_at(int index, int columns, int rows, Vec2 pitch, Vec2 rest) {
    const float col = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2;
    const float row = static_cast<float>(index / columns) - static_cast<float>(rows - 1) / 2;
    return {col * pitch.x - rest.x, -row * pitch.y - rest.y};
}

void add_colours(const Builder& b, Object& grid, painting::DrawingSettings& palette) {
    Object& content = option_list(grid, "Colours");
    const Sprite disc = b.art.picture("ui/disc");
    for (int i = 0; i < static_cast<int>(kColours.size()); ++i) {
        const int n = i + 1;
        const std::string name = "Colour" + std::to_string(n);
        const Vec2 at = cell_at(i, 3, 4, {kCellPitch, kCellPitch}, kColourRest);
        b.diaper.Colorshien.push_back(
            highlight(content, name + "Shine", at, {kCellSize + 14, kCellSize + 14}));
        Object& swatch = ui::button(content, name, at, {kCellSize, kCellSize},
                                    kColours[static_cast<std::size_t>(i)], "", disc);
        ui::on_click(swatch, palette, [i](painting::DrawingSettings& p) { p.SetPattern(i); });
        ui::on_click(swatch, b.diaper, [n](DiaperScene& d) { d.Colorsbtn(n); });
    }
    b.diaper.Scrollers.push_back(Ref<Object>(content.parent()->ref()));
}

void add_patterns(const Builder& b, Object& grid, painting::DrawingSettings& palette) {
    Object& content = option_list(grid, "Patterns");
    for (int i = 0; i < kPatterns; ++i) {
        const int n = i + 1;
        const std::string name = "Pattern" + std::to_string(n);
        const Vec2 at = cell_at(i, 2, 3, kSwatchPitch, kOtherRest);
        b.diaper.Texshine.push_back(
            highlight(content, name + "Shine", at, kSwatchSize + Vec2{16.0f, 16.0f}));
        Object& card = ui::button(content, name, at, kSwatchSize, palette::kWhite);
        card.get<Image>()->corner_radius = 22;
        ui::decor(card, name + "Swatch", {0, 0}, kSwatchSize - Vec2{10.0f, 10.0f}, palette::kWhite,
                  b.art.picture("diaper/pattern" + std::to_string(n)));
        ui::on_click(card, palette, [i](painting::DrawingSettings& p) { p.SetPattern(i); });
        ui::on_click(card, b.diaper, [n](DiaperScene& d) { d.Pattrbtn(n); });
    }
    b.diaper.Scrollers.push_back(Ref<Object>(content.parent()->ref()));
}

void add_sticker_buttons(const Builder& b, Object& grid) {
    Object& content = option_list(grid, "Stickers");
    for (int i = 0; i < kStickers; ++i) {
        const int n = i + 1;
        const std::string name = "StickerButton" + std::to_string(n);
        const Vec2 at = cell_at(i, 3, 4, {kCellPitch, kCellPitch}, kOtherRest);
        b.diaper.Shine2.push_back(
            highlight(content, name + "Shine", at, {kCellSize + 14, kCellSize + 14}));
        Object& cell =
            ui::decor(content, name + "Cell", at, {kCellSize, kCellSize}, palette::kWhite);
        cell.get<Image>()->corner_radius = kCellSize / 2;
        Object& button =
            ui::button(cell, name, {0, 0}, {kCellSize - 16, kCellSize - 16}, palette::kWhite, "",
                       b.art.picture("stickers/" + std::to_string(n)));
        button.get<Image>()->preserve_aspect = true;
        ui::on_click(button, b.diaper, [n](DiaperScene& d) { d.StickersPlace(n); });
    }
    b.diaper.Scrollers.push_back(Ref<Object>(content.parent()->ref()));
}

void add_tabs(const Builder& b, Object& layer) {
    const Sprite disc = b.art.picture("ui/disc");
    struct Tab {
        const char* name;
        const char* picture;
        Color tint;
    };
    const std::array<Tab, 3> tabs = {{
        {"ColoursTab", "diaper/tab_colours", palette::kPeach},
        {"PatternsTab", "diaper/tab_patterns", palette::kSky},
        {"StickersTab", "diaper/tab_stickers", palette::kMint},
    }};
    for (int i = 0; i < 3; ++i) {
        const Tab& t = tabs[static_cast<std::size_t>(i)];
        Object& tab = ui::round_button(layer, t.name, {kTabX[static_cast<std::size_t>(i)], kTabY},
                                       kTabSize, t.tint, disc, b.art.picture(t.picture));
        ui::on_click(tab, b.diaper, [i](DiaperScene& d) { d.ScrollerOn(i); });
    }
    Object& hint = ui::decor(layer, "TabHint", kTabHintAt, {90, 90}, palette::kWhite,
                             b.art.picture("emoji/point_up"));
    hint.add<DownArrowEffect>();
    b.diaper.TabHint = hint.ref();
}

// The diaper, its middle at kDesignAt: its own parts first (the canvases among them), as the
// controller counts its stickers from the sixth child on.
DiaperCanvases add_diaper(const Builder& b, Object& layer) {
    Object& diaper = layer.create_child("MainObjDiaper");
    diaper.tag = "Diaper";
    const Vec2 grip = DiaperScene::kGripOffset;
    diaper.transform.set_local_position(
        {kDesignAt.x - grip.x * kDesignScale, kDesignAt.y - grip.y * kDesignScale, 0});
    diaper.transform.set_local_scale({kDesignScale, kDesignScale, kDesignScale});
    // A sprite with no picture: the grip the diaper gets in the changing view takes its draw
    // order from it, so the finger finds the diaper above the changing table.
    diaper.add<SpriteRenderer>(Sprite{}, kDiaperOrder + 4);
    b.diaper.MainObjDiaper = diaper.ref();

    diaper_part(diaper, "DiaperShadow", b.art.picture("diaper/shadow"), kDiaperOrder);
    const DiaperCanvases canvases = add_canvases(b, diaper, kDiaperOrder + 1);
    diaper_part(diaper, "DiaperLines", b.art.picture("diaper/lines"), kDiaperOrder + 3);
    diaper_part(diaper, "DiaperTabs", b.art.picture("diaper/tabs"), kDiaperOrder + 4);
    b.diaper.PaintObj = canvases.colour.ref();
    b.diaper.TexObj = canvases.pattern.ref();

    // The sticker every placed one is copied from, at the top of the scene so that a copy
    // keeps its size (a picture's own) wherever it goes.
    Object& sticker = b.scene.create("Sticker");
    sticker.add<SpriteRenderer>(Sprite{}, kStickerOrder);
    sticker.set_active(false);
    b.diaper.Sticker = sticker.ref();
    return canvases;
}

}  // namespace

void add_design(const Builder& b) {
    Object& layer = ui::canvas(b.scene, "DesignLayer", kDesignOrder);
    const DiaperCanvases canvases = add_diaper(b, layer);
    add_tabs(b, layer);
    Object& grid = ui::image(layer, "Grid", kGridAt, kGridSize, palette::kCream);
    grid.get<Image>()->corner_radius = 40;
    add_colours(b, grid, canvases.colours);
    add_patterns(b, grid, canvases.patterns);
    add_sticker_buttons(b, grid);
    grid.set_active(false);
    b.diaper.Grid = grid.ref();

    Object& done = ui::action_button(layer, "Done", ui::Action::Confirm, kDoneAt);
    ui::on_click(done, b.diaper, &DiaperScene::DiaperPaneltrue);
}

}  // namespace nestling::diaper
