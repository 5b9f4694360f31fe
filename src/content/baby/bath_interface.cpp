// The bath's interface layers (the four step bars, the germ pop-up, the toy grid, Home, Next,
// the coin counter and the panels) and the toys in the tub that the grid puts in.
#include <array>
#include <string>

#include "content/baby/bath_builders.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/progress/achievements_content.h"
#include "content/progress/item_lock.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pointer_bob.h"
#include "kit/effects/pulse.h"
#include "kit/effects/rocking.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_bath.h"

namespace nestling::bath {
namespace {

constexpr int kHudOrder = 50;
constexpr int kGermLayerOrder = 60;
constexpr int kPanelOrder = 140;

// The toys, in the grid and in the tub, in the order of their buttons.
constexpr std::array<const char*, BabyBath::kToys> kToyPictures = {
    "emoji/duck",    "emoji/whale",  "emoji/fish", "emoji/sailboat",
    "emoji/octopus", "emoji/turtle", "emoji/crab", "emoji/speedboat",
};
// Where each floats in the tub (room canvas units): on the water either side of the baby, drawn
// behind the tub's front so that they sit in the water.
constexpr std::array<Vec2, BabyBath::kToys> kToyPlaces = {{
    {-200, -118},
    {196, -114},
    {-140, -130},
    {142, -128},
    {-252, -108},
    {250, -110},
    {-86, -140},
    {88, -142},
}};
// The toys sold for coins: their button numbers, prices and saved keys.
struct ToyOffer {
    int toy;
    int price;
    const char* key;
};
constexpr std::array<ToyOffer, 3> kToyOffers = {{
    {6, 10, "Lock_BathScene_Turtle"},
    {7, 20, "Lock_BathScene_Crab"},
    {8, 30, "Lock_BathScene_Speedboat"},
}};

// The toy grid: a column of cells in a scrolling window; the content's rest place shows the
// top cell, its other end the bottom one.
constexpr float kCellPitch = 192.0f;
constexpr Vec2 kGridSize{210.0f, 540.0f};
constexpr float kContentRestY = -482.1f;
constexpr float kContentEndY = 494.0f;
constexpr float kContentX = 12.0f;

template <class F>
void on_click(Object& button, BabyBath& bath, F action) {
    Ref<BabyBath> to = bath.ref<BabyBath>();
    button.get<Button>()->add_listener([to, action] {
        if (BabyBath* b = to.get()) action(*b);
    });
}

struct Bar {
    Object& frame;
    Image& fill;
};

Bar add_bar(const Builder& b, Object& hud, const std::string& name, Vec2 at,
            const std::string& icon) {
    Object& frame = ui::image(hud, name, at, {320, 72}, palette::kWhite);
    frame.get<Image>()->corner_radius = 36;
    Object& picture =
        ui::image(frame, name + "Icon", {-124, 0}, {60, 60}, palette::kWhite, b.art.picture(icon));
    picture.get<Image>()->preserve_aspect = true;
    // The fill has the frame's size and sits inside its border.
    const Vec2 size{224, 34};
    ui::image(frame, name + "Track", {34, 0}, size, palette::kWhite,
              b.art.picture("props/bar_frame"));
    Object& fill = ui::image(frame, name + "Fill", {34, 0}, size, palette::kWhite,
                             b.art.picture("props/bar_fill"));
    Image& image = *fill.get<Image>();
    image.fill_method = FillMethod::Horizontal;
    image.set_fill_amount(0.0f);
    return {frame, image};
}

void add_bars(const Builder& b, Object& hud) {
    BabyBath& bath = b.bath;
    bath.Bar = add_bar(b, hud, "GermBar", {-190, 345}, "props/germ").fill.ref<Image>();
    struct StepBar {
        const char* name;
        const char* icon;
        Ref<Object>& frame;
        Ref<Image>& fill;
    };
    for (StepBar s : {StepBar{"SoapBar", "props/soap", bath.SoapBar, bath.BarSoap},
                      StepBar{"ShowerBar", "props/shower", bath.ShowerBar, bath.BarShower},
                      StepBar{"TowelBar", "props/towel", bath.TowelBar, bath.BarTowel}}) {
        Bar bar = add_bar(b, hud, s.name, {190, 345}, s.icon);
        bar.frame.set_active(false);
        s.frame = bar.frame.ref();
        s.fill = bar.fill.ref<Image>();
    }
}

// The close-up the magnifier opens: the baby's skin with five germs to tap.
void add_germ_pop(const Builder& b) {
    BabyBath& bath = b.bath;
    Object& layer = ui::canvas(b.scene, "GermLayer", kGermLayerOrder);
    Object& pop = ui::image(layer, "GermsPop", {0, 10}, {470, 470}, palette::kWhite,
                            b.art.picture("bath/germ_lens"));
    bath.GermsPop = pop.ref();
    // Five germs of one kind, each its own size and tilt.
    struct Germ {
        Vec2 at;
        float size;
        float turn;
    };
    const std::array<Germ, BabyBath::kGerms> germs = {{
        {{-95, 95}, 112, 10},
        {{105, 80}, 100, -15},
        {{0, -10}, 124, 0},
        {{-110, -110}, 104, 20},
        {{100, -115}, 116, -8},
    }};
    for (int k = 1; k <= BabyBath::kGerms; ++k) {
        const Germ& g = germs[static_cast<std::size_t>(k - 1)];
        Object& germ = ui::button(pop, "Germ" + std::to_string(k), g.at, {g.size, g.size},
                                  palette::kWhite, "", b.art.picture("props/germ"));
        germ.transform.set_local_rotation(g.turn);
        germ.add<buttoneffect2>();
        on_click(germ, bath, [k](BabyBath& bb) { bb.GermsKilling(k); });
        bath.germs.push_back(germ.get<Button>()->ref<Button>());
    }
    auto pointer = [&](const char* name, Vec2 at, const char* picture) -> Object& {
        Object& p = ui::image(pop, name, at, {76, 76}, palette::kWhite, b.art.picture(picture));
        p.get<Image>()->raycast_target = false;  // the germ under it takes the tap
        p.add<DownArrowEffect>();
        return p;
    };
    bath.Indi1 = pointer("Indi1", {-95, 180}, "ui/point_down").ref();
    bath.Indi2 = pointer("Indi2", {105, 165}, "ui/point_down").ref();
    bath.ArrowsForGerms = pointer("ArrowsForGerms", {0, -95}, "emoji/point_up").ref();
    pop.set_active(false);
}

void add_toy_grid(const Builder& b, Object& hud) {
    BabyBath& bath = b.bath;
    Object& toys = hud.create_child("Toys");
    toys.transform.set_rect(kGridSize);
    toys.transform.set_local_position({520, 10, 0});
    bath.Toys = toys.ref();

    Object& grid = ui::image(toys, "Grid", {0, 0}, kGridSize, palette::kCream);
    grid.get<Image>()->corner_radius = 40;
    bath.Grid = grid.ref();
    const float height = kCellPitch * static_cast<float>(BabyBath::kToys);
    Object& content = grid.create_child("ToysContent");
    content.transform.set_rect({kGridSize.x, height});
    content.transform.set_local_position({kContentX, kContentRestY, 0});
    bath.ToysContent = content.ref();
    auto& scroll = grid.add<ScrollView>();
    scroll.content = content.ref();
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.min_position = {kContentX, kContentRestY};
    scroll.max_position = {kContentX, kContentEndY};

    for (int k = 1; k <= BabyBath::kToys; ++k) {
        const float y = height / 2 - kCellPitch / 2 - kCellPitch * static_cast<float>(k - 1);
        // The cell's mint ring shows once its toy is in the tub.
        Object& cell = ui::image(content, "ToyCell" + std::to_string(k), {-kContentX, y},
                                 {172, 172}, palette::kMint);
        cell.get<Image>()->corner_radius = 40;
        cell.get<Image>()->set_enabled(false);
        Object& frame =
            ui::image(cell, "ToyFrame" + std::to_string(k), {0, 0}, {148, 148}, palette::kWhite);
        frame.get<Image>()->corner_radius = 32;
        Object& button =
            ui::button(frame, "ToyBtn" + std::to_string(k), {0, 0}, {124, 124}, palette::kWhite, "",
                       b.art.picture(kToyPictures[static_cast<std::size_t>(k - 1)]));
        button.get<Image>()->preserve_aspect = true;
        on_click(button, bath, [k](BabyBath& bb) { bb.ToysOn(k); });
        bath.Toybtn.push_back(button.get<Button>()->ref<Button>());
    }
    for (const ToyOffer& offer : kToyOffers) {
        Object& button = bath.Toybtn[static_cast<std::size_t>(offer.toy - 1)]->object();
        Object& lock = add_item_lock(bath, button, offer.key, offer.price);
        on_click(lock, bath, [toy = offer.toy](BabyBath& bb) { bb.LockedBrasletIndex(toy); });
    }

    Object& arrow = ui::image(toys, "ArrowToyGrid", {-170, 120}, {90, 90}, palette::kWhite,
                              b.art.picture("emoji/point_right"));
    arrow.get<Image>()->raycast_target = false;
    arrow.add<LeftArrowEffect>();
    bath.ArrowToyGrid = arrow.ref();
    toys.set_active(false);
}

// Two small panels the scene can show; their close buttons hide them.
Object& add_panel(const Builder& b, Object& layer, const std::string& name,
                  const std::string& words, void (BabyBath::*close)()) {
    Ref<BabyBath> to = b.bath.ref<BabyBath>();
    return add_message_panel(layer, name, words, [to, close] {
        if (BabyBath* bb = to.get()) (bb->*close)();
    });
}

}  // namespace

void add_floating_toys(const Builder& b, Object& room) {
    for (std::size_t i = 0; i < kToyPictures.size(); ++i) {
        Object& toy = b.sprite(room, "TubToy" + std::to_string(i + 1), kToyPictures[i],
                               kToyPlaces[i], kTubFrontOrder - 1);
        toy.transform.set_local_scale({0.8f, 0.8f, 1});
        toy.add<buttoneffect2>();  // bobbing on the water
        toy.set_active(false);
        b.bath.toys.push_back(toy.ref());
    }
}

void add_interface(const Builder& b) {
    Object& hud = ui::canvas(b.scene, "BathHud", kHudOrder);
    add_bars(b, hud);
    add_toy_grid(b, hud);
    add_germ_pop(b);

    Object& panels = ui::canvas(b.scene, "BathPanels", kPanelOrder);
    b.bath.UnlockPanel =
        add_panel(b, panels, "UnlockPanel", "Buy toys with your coins!", &BabyBath::CrossUnlock)
            .ref();
    b.bath.VideoPanel =
        add_panel(b, panels, "VideoPanel", "Watch a video for a new toy!", &BabyBath::Crossvideo)
            .ref();
    MiniGameHud heads_up = add_mini_game_hud(b.scene, b.bath, kHudOrder);
    bind_level_up(heads_up.next);
}

}  // namespace nestling::bath
