/*
 * Builds the bedroom that the player decorates and hands its controller references to the pieces
 * it changes. The furniture goes on a layer of its own, while the category bar and the variant
 * lists hang from the heads-up canvas, which therefore has to be made before them. One table of
 * categories drives both the bar and the lists, so their numbers agree. A tap on a category passes
 * its number to the controller; a tap on a variant calls that category's handler with the
 * variant's number. The lists and the new furniture start hidden.
 */
#include "content/mom/mom_room_content.h"

#include <array>
#include <string>
#include <vector>

#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/progress/item_lock.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"
#include "scenes/mom/mom_room_decoration.h"

namespace nestling {
namespace {

constexpr int kRoomOrder = 0;
constexpr int kHudOrder = 50;
// Shared by all the categories: each needs pictures numbered 1 to 6, and the last two variants of
// each are the ones with locks.
constexpr int kVariants = 6;

// The wall and the floor hang from places of their own, so that their overlays' slides (to
// local (0, 317) and (0, -377)) end exactly over them and start out of view.
constexpr Vec2 kWallPlace{0.0f, -200.0f};
// With its place at -200 and its local 317 the wall is centred at 117 and reaches from 402 down to
// -168. The floor, centred at 107 - 377 = -270, reaches from -140 to -400, so they overlap by 28
// and leave no gap between them.
constexpr Vec2 kWallSize{1280.0f, 570.0f};
constexpr Vec2 kFloorPlace{0.0f, 107.0f};
constexpr Vec2 kFloorSize{1280.0f, 260.0f};

constexpr Vec2 kWindowAt{-330.0f, 140.0f};
constexpr Vec2 kBedAt{0.0f, -110.0f};
constexpr Vec2 kTableAt{-380.0f, -150.0f};
constexpr Vec2 kLampAt{365.0f, -55.0f};
constexpr Vec2 kCarpetAt{30.0f, -305.0f};
constexpr Vec2 kLightAt{60.0f, 205.0f};
constexpr Vec2 kSwitchAt{-565.0f, 40.0f};

// The row of categories along the top, and the variant lists on the right.
constexpr float kRowX = 5.0f, kRowY = 322.0f, kRowPitch = 90.0f, kCategorySize = 80.0f;
constexpr Vec2 kListAt{548.0f, -30.0f};
constexpr Vec2 kListSize{184.0f, 460.0f};
constexpr float kVariantPitch = 150.0f, kVariantSize = 124.0f;
// The prices of the fifth and the sixth variant, the same in each category.
constexpr int kFirstPrice = 15, kSecondPrice = 30;

using Handler = void (MomRoomDecoration::*)(int);

// One row for a category: what it is called, what it shows, which handler its variants call and
// which of the controller's vectors keeps their highlight rings.
struct Category {
    const char* key;       // names its objects and its locks' saved keys
    const char* pictures;  // the variants' pictures, followed by the variant number
    const char* icon;
    Handler change;
    std::vector<Ref<Object>> MomRoomDecoration::*shines;
};

// The order here sets the numbers: the bar and the lists both walk this table, so the ring, the
// button and the list of a category share one position. Moving a row changes the number that its
// button passes to the controller.
const std::array<Category, 8>& categories() {
    using M = MomRoomDecoration;
    static const std::array<Category, 8> all = {{
        {"Floor", "momroom/floor", "momroom/floor_swatch3", &M::FloorChange, &M::floorShine},
        {"Wall", "momroom/wall", "momroom/wall_swatch3", &M::WallsChange, &M::WallShine},
        {"Curtain", "momroom/curtain", "momroom/curtain2", &M::CurtainsChange, &M::CurtainShine},
        {"BedSheet", "momroom/bedsheet", "momroom/bedsheet1", &M::BedSheetChange, &M::BedShine},
        {"Pillow", "momroom/pillow", "momroom/pillow3", &M::PillowChange, &M::PillowsShine},
        {"Lamp", "momroom/lamp", "momroom/lamp1", &M::LampChange, &M::LampShine},
        {"Carpet", "momroom/carpet", "momroom/carpet2", &M::CarpetsChange, &M::CarpetShine},
        {"Table", "momroom/table", "momroom/table1", &M::SideTableChange, &M::TableShine},
    }};
    return all;
}

// The variant lists' buttons show the floors and walls as square samples.
std::string button_picture(const Category& c, int n) {
    // Made a std::string so that == compares the text; on two plain char pointers it would compare
    // addresses.
    const std::string key = c.key;
    if (key == "Floor" || key == "Wall")
        return std::string(c.pictures) + "_swatch" + std::to_string(n);
    return c.pictures + std::to_string(n);
}

// Neither this clip nor the carpet's loops, so a piece is squashed once for each time its state is
// played.
Clip lamp_clip() { return {.tracks = {squash({1.06f, 0.96f}, 0.5f)}, .loop = false}; }
Clip carpet_clip() { return {.tracks = {squash({1.06f, 0.9f}, 0.5f)}, .loop = false}; }

// Variant n ends up at index n - 1.
std::vector<Sprite> pictures(Assets& art, const std::string& path) {
    std::vector<Sprite> out;
    for (int n = 1; n <= kVariants; ++n) out.push_back(art.picture(path + std::to_string(n)));
    return out;
}

// For actions that carry a number. The listener holds a Ref to the controller and checks it at
// each tap, so it does nothing once the controller is gone.
template <class F>
void on_click(Object& button, MomRoomDecoration& room, F action) {
    Ref<MomRoomDecoration> to = room.ref<MomRoomDecoration>();
    button.get<Button>()->add_listener([to, action] {
        if (MomRoomDecoration* r = to.get()) action(*r);
    });
}

// A highlight ring behind a button, off until its button is chosen.
Ref<Object> shine(Object& parent, const std::string& name, Vec2 at, float size) {
    Object& ring = ui::image(parent, name, at, {size, size}, palette::kSun);
    Image& image = *ring.get<Image>();
    image.corner_radius = size / 3;
    // The ring is larger than its button and would otherwise catch taps on its rim.
    image.raycast_target = false;
    // Turns off the Image alone; the object stays active, so enabling the Image is enough to show
    // the ring.
    image.set_enabled(false);
    return ring.ref();
}

// The pieces are created from back to front: wall, window, curtains, lights, floor, carpet, bed,
// table, lamp. Keep that order when adding one.
void add_room(Scene& s, Assets& art, MomRoomDecoration& room) {
    Object& layer = ui::canvas(s, "RoomLayer", kRoomOrder);

    Object& wall_place = layer.create_child("WallPlace");
    wall_place.transform.set_local_position({kWallPlace.x, kWallPlace.y, 0});
    room.Wall = ui::decor(wall_place, "Wall", {0, 317}, kWallSize, palette::kWhite,
                          art.picture("momroom/wall1"))
                    .ref();
    // The overlay starts at 1093 - 200 = 893, so its lower edge, at 608, is above the top of the
    // screen at 400. It has no picture yet and its alpha is 0.
    room.Wall2 = ui::decor(wall_place, "Wall2", {0, 1093}, kWallSize, {1, 1, 1, 0}).ref();

    ui::decor(layer, "Window", kWindowAt, {260, 220}, palette::kWhite,
              art.picture("momroom/window"));
    // Unlike the other pieces, the curtains are six objects with a picture each, all hidden at
    // first, so changing them means switching objects and not sprites.
    for (int n = 1; n <= kVariants; ++n) {
        Object& curtain = ui::decor(layer, "Curtains" + std::to_string(n),
                                    {kWindowAt.x, kWindowAt.y + 20}, {380, 330}, palette::kWhite,
                                    art.picture("momroom/curtain" + std::to_string(n)));
        curtain.set_active(false);
        room.CutainsObj.push_back(curtain.ref());
    }

    Object& light = ui::decor(layer, "Light", kLightAt, {1000, 145}, palette::kWhite,
                              art.picture("momroom/fairy_lights"));
    // The glow is a child of the lights, so it goes on and off with them. Its offset cancels
    // theirs, (60, 205), which centres it on the screen it has to cover.
    ui::decor(light, "LightGlow", {-kLightAt.x, -kLightAt.y}, {1280, 800},
              {1.0f, 0.88f, 0.55f, 0.14f});
    light.set_active(false);
    room.Light = light.ref();
    Object& toggle = ui::button(layer, "LightSwitch", kSwitchAt, {80, 110}, palette::kWhite, "",
                                art.picture("momroom/switch"));
    // The switch hangs from the layer and not from the lights, so it can still be tapped while
    // they are off.
    ui::on_click(toggle, room, &MomRoomDecoration::lightOff);

    Object& floor_place = layer.create_child("FloorPlace");
    floor_place.transform.set_local_position({kFloorPlace.x, kFloorPlace.y, 0});
    room.Floor = ui::decor(floor_place, "Floor", {0, -377}, kFloorSize, palette::kWhite,
                           art.picture("momroom/floor1"))
                     .ref();
    // Starts at 107 - 1013 = -906 with its upper edge at -776, below the screen's bottom at -400.
    room.Floor2 = ui::decor(floor_place, "Floor2", {0, -1013}, kFloorSize, {1, 1, 1, 0}).ref();

    Object& carpet = ui::decor(layer, "Carpet", kCarpetAt, {620, 130}, palette::kWhite);
    // The state is found by this name, so whatever plays it has to use the same spelling.
    carpet.add<Animator>().add_state("Matanim", carpet_clip());
    carpet.set_active(false);
    room.Carpet = carpet.ref();

    Object& bed =
        ui::decor(layer, "Bed", kBedAt, {560, 320}, palette::kWhite, art.picture("momroom/bed"));
    room.OldPillow = ui::decor(bed, "OldPillow", {0, 42}, {300, 90}, palette::kWhite,
                               art.picture("momroom/pillow_old"))
                         .ref();
    // The new pillow has the old one's place and size, so one can replace the other without a
    // jump; it gets its picture later. The sheets below are paired the same way.
    Object& pillow = ui::decor(bed, "Pillow", {0, 42}, {300, 90}, palette::kWhite);
    pillow.set_active(false);
    room.Pillow = pillow.ref();
    room.OldBedsheet = ui::decor(bed, "OldBedsheet", {0, -62}, {560, 185}, palette::kWhite,
                                 art.picture("momroom/bedsheet_old"))
                           .ref();
    Object& sheet = ui::decor(bed, "BedSheet", {0, -62}, {560, 185}, palette::kWhite);
    sheet.set_active(false);
    room.BedSheet = sheet.ref();

    // The table and the lamp have no old version, so their places stay empty until a variant is
    // chosen.
    Object& table = ui::decor(layer, "SideTable", kTableAt, {180, 190}, palette::kWhite);
    table.set_active(false);
    room.SideTable = table.ref();
    Object& lamp = ui::decor(layer, "Lamp", kLampAt, {150, 420}, palette::kWhite);
    lamp.add<Animator>().add_state("LampAnim", lamp_clip());
    lamp.set_active(false);
    room.Lamp = lamp.ref();

    // The curtains have no list here because their objects already carry their pictures.
    room.Floors = pictures(art, "momroom/floor");
    room.Walls = pictures(art, "momroom/wall");
    room.BedSheets = pictures(art, "momroom/bedsheet");
    room.Pillows = pictures(art, "momroom/pillow");
    room.Lamps = pictures(art, "momroom/lamp");
    room.Carpets = pictures(art, "momroom/carpet");
    room.Tables = pictures(art, "momroom/table");
}

void add_categories(Assets& art, MomRoomDecoration& room, Object& hud) {
    Object& bar =
        ui::decor(hud, "CategoryBar", {kRowX, kRowY}, {kRowPitch * 8 + 30, 120}, palette::kCream);
    bar.get<Image>()->corner_radius = 50;
    int num = 0;
    for (const Category& c : categories()) {
        ++num;
        // Centres the eight buttons on the bar: number 1 is at -3.5 * 90 = -315 and number 8 at
        // 315.
        const Vec2 at{(static_cast<float>(num) - 4.5f) * kRowPitch, 0};
        const std::string key = c.key;
        // The ring goes in before the tile and the button so that it lies behind them, with 9
        // units showing round the tile (98 against 80).
        room.MainShine.push_back(shine(bar, key + "CategoryShine", at, kCategorySize + 18));
        Object& tile = ui::decor(bar, key + "CategoryTile", at, {kCategorySize, kCategorySize},
                                 palette::kWhite);
        tile.get<Image>()->corner_radius = 26;
        Object& button =
            ui::button(bar, key + "Category", at, {kCategorySize - 12, kCategorySize - 12},
                       palette::kWhite, "", art.picture(c.icon));
        button.get<Image>()->preserve_aspect = true;
        on_click(button, room, [num](MomRoomDecoration& r) { r.GridSelectionDecoration(num); });
    }
    // Under the first category: 5 - 3.5 * 90 = -310 is that button's x on the canvas. The hint is
    // left active, so it shows from the start.
    Object& hint = ui::decor(hud, "Arrow2", {kRowX - 3.5f * kRowPitch, kRowY - 105}, {80, 80},
                             palette::kWhite, art.picture("emoji/point_up"));
    hint.add<DownArrowEffect>();
    room.Arrow2 = hint.ref();
}

void add_variant_lists(Assets& art, MomRoomDecoration& room, Object& hud) {
    Object& panel = ui::image(hud, "GridSelection", kListAt, kListSize, palette::kCream);
    panel.get<Image>()->corner_radius = 40;
    const float height = kVariantPitch * kVariants;
    // How far the content can move either way from the middle: six variants are 900 high and the
    // list is 460, so 450 - 230 = 220.
    const float half = height / 2 - kListSize.y / 2;
    for (const Category& c : categories()) {
        const std::string key = c.key;
        Object& list = panel.create_child(key + "List");
        list.transform.set_rect(kListSize);
        Object& content = list.create_child(key + "Variants");
        content.transform.set_rect({kListSize.x, height});
        // At -220 the content's top edge is at 450 - 220 = 230, level with the list's top, so the
        // list opens on variant 1. At the other end, 220, its bottom edge meets the list's bottom
        // at -230.
        content.transform.set_local_position({0, -half, 0});
        auto& scroll = list.add<ScrollView>();
        scroll.content = content.ref();
        scroll.horizontal = false;
        scroll.vertical = true;
        scroll.min_position = {0, -half};
        scroll.max_position = {0, half};
        // A reference, so that the rings go into the controller's own vector; a copy would be lost
        // at the end of the pass.
        auto& shines = room.*c.shines;
        for (int n = 1; n <= kVariants; ++n) {
            const std::string name = key + "Variant" + std::to_string(n);
            // Counted down from the content's top: variant 1 is at 450 - 75 = 375 and variant 6 at
            // -375.
            const Vec2 at{0, height / 2 - kVariantPitch / 2 - kVariantPitch * (n - 1)};
            shines.push_back(shine(content, name + "Shine", at, kVariantSize + 26));
            Object& tile = ui::decor(content, name + "Tile", at,
                                     {kVariantSize + 10, kVariantSize + 10}, palette::kWhite);
            tile.get<Image>()->corner_radius = 30;
            Object& button = ui::button(content, name, at, {kVariantSize, kVariantSize},
                                        palette::kWhite, "", art.picture(button_picture(c, n)));
            button.get<Image>()->preserve_aspect = true;
            const Handler change = c.change;
            on_click(button, room, [change, n](MomRoomDecoration& r) { (r.*change)(n); });
            // Variant 5 costs 15 and variant 6 costs 30. The key is built from the category and
            // the number, such as "Lock_MomRoom_Floor5", which keeps the keys of these locks
            // distinct.
            if (n == kVariants - 1 || n == kVariants)
                add_item_lock(room, button, "Lock_MomRoom_" + key + std::to_string(n),
                              n == kVariants ? kSecondPrice : kFirstPrice);
        }
        list.set_active(false);
        // Added in table order, so the list of category number n is at index n - 1.
        room.Scrollers.push_back(list.ref());
    }
    panel.set_active(false);
    room.GridSelection = panel.ref();
}

}  // namespace

void mom_room_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& room = s.create("MomRoomController").add<MomRoomDecoration>();
    // Fills in the Feedback base of the controller and leaves the rest of it untouched.
    static_cast<Feedback&>(room) = add_feedback_pool(s);
    add_room(s, art, room);
    MiniGameHud hud = add_mini_game_hud(s, room, kHudOrder);
    add_categories(art, room, hud.canvas);
    add_variant_lists(art, room, hud.canvas);
}

}  // namespace nestling
