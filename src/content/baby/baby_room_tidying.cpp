// The tidying: the bin that comes for the trash, the five trash pieces on the floor, the mop and
// the wiper waiting off screen with their heads and hints, the stains on the floor and the
// window with a pointer over each, and the crib pop-up with its three loose sticks.
#include <array>
#include <string>

#include "content/baby/baby_room_builders.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_presets.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_room_deco.h"

namespace nestling::babyroom {
namespace {

// The bin waits off the right edge, where it leaves to; its own units are world units (it is
// scaled by 80 canvas units to one), so a piece dropping in falls from above its mouth.
constexpr Vec2 kBinWaits{2224.0f, -131.0f};
constexpr float kBinScale = 80.0f;

struct Trash {
    const char* name;
    const char* picture;
    Vec2 at;
    float turn;
};
constexpr std::array<Trash, BabyRoomDeco::kTrash> kTrash = {{
    {"t1", "babyroom/banana", {-250, -165}, -15},
    {"t2", "babyroom/socks", {70, -255}, 10},
    {"t3", "babyroom/newspaper", {-400, -265}, 20},
    {"t4", "babyroom/cup", {280, -240}, -25},
    {"t5", "babyroom/juice_box", {-90, -200}, 12},
}};
constexpr float kTrashSize = 110.0f;
// A child's fingertip on a small piece: the collider is larger than the picture.
constexpr float kTrashGrip = 140.0f;

// The tools wait off the right edge at the height of their places.
constexpr Vec2 kMopWaits{1000.0f, 146.0f};
constexpr Vec2 kWiperWaits{1000.0f, 119.0f};

// The stains lie in a row, the floor's three and the window's two, and a child mops or wipes
// along the row as the swaying hand over it shows (Arrow2 over the floor, Arrow4 over the
// window): kRub either side of the row's middle, a stroke each way in kStrokeSeconds. Each
// stain's collider and each tool's head are kContact either side of their middle, and the
// stains kSpacing apart: every stroke (or one a little narrower) goes in and out of each stain
// once, so a stroke scrubs each stain a step. The other pointers twinkle over their stains.
constexpr float kContact = 20.0f;
constexpr float kSpacing = 100.0f;
constexpr float kStrokeSeconds = 0.5f;
constexpr float kFloorRub = 180.0f, kWindowRub = 120.0f;
constexpr Vec2 kFloorRow{-100.0f, -225.0f};
constexpr Vec2 kWindowRow{-320.0f, 172.0f};
constexpr float kStainSize = 100.0f;
constexpr Vec2 kStainBox{2.0f * kContact, 80.0f};
constexpr Vec2 kHeadBox{2.0f * kContact, 60.0f};
constexpr float kArrowAbove = 100.0f;

// The crib pop-up: the broken crib at 1.6 times its room size, the three gaps in its bars, and
// the sticks lying beside it. The gaps are the crib drawing's bars 3, 5 and 7 (of 400 x 300).
constexpr float kPopScale = 1.6f;
constexpr Vec2 kPopCribAt{-150.0f, 10.0f};
constexpr std::array<float, BabyRoomDeco::kSticks> kGapX = {138.0f, 206.0f, 274.0f};
constexpr float kGapY = 148.0f;
constexpr Vec2 kStickSize{16.0f * kPopScale, 176.0f * kPopScale};
constexpr std::array<Vec2, BabyRoomDeco::kSticks> kStickHomes = {{{300, 10}, {390, 10}, {480, 10}}};
constexpr Vec2 kStickGrip{90.0f, 300.0f};

Object& add_hint(Object& parent, Assets& art, const std::string& name, Vec2 at) {
    Object& hint =
        ui::decor(parent, name, at, {80, 80}, palette::kWhite, art.picture("emoji/point_up"));
    hint.add<DownArrowEffect>();
    return hint;
}

void add_bin(const Builder& b) {
    Object& holder = ui::canvas(b.scene, "BinLayer", kBinOrder);
    Object& bin = holder.create_child("bin");
    bin.transform.set_local_position({kBinWaits.x, kBinWaits.y, 0});
    bin.transform.set_local_scale({kBinScale, kBinScale, 1});
    bin.transform.set_rect({2.2f, 2.2f});
    bin.add<Image>(b.art.picture("babyroom/bin")).raycast_target = false;
    bin.add<BoxCollider2D>(Vec2{1.8f, 2.0f}).is_trigger = true;
    bin.add<Bincoll>();
    b.room.Bin = bin.ref();
}

void add_trash(const Builder& b, Object& layer) {
    BabyRoomDeco& room = b.room;
    for (const Trash& t : kTrash) {
        Object& piece = layer.create_child(t.name);
        piece.tag = "trash";
        piece.transform.set_rect({kTrashSize, kTrashSize});
        piece.transform.set_local_position({t.at.x, t.at.y, 0});
        piece.transform.set_local_rotation(t.turn);
        piece.add<Canvas>().sorting_order = kTrashOrder;
        piece.add<Image>(b.art.picture(t.picture)).color = palette::kWhite;
        auto& grip = piece.add<BoxCollider2D>(Vec2{kTrashGrip, kTrashGrip});
        auto& drag = piece.add<TrashDrag>();
        const bool first = std::string(t.name) == "t1";
        if (first) {
            Object& hint = add_hint(layer, b.art, "TrashAnim", {t.at.x + 20, t.at.y - 90});
            hint.set_active(false);
            drag.settings.hint = hint.ref();
            room.TrashAnim = hint.ref();
            continue;
        }
        Object& hint = add_hint(piece, b.art, std::string(t.name) + "Hint", {20, -90});
        hint.transform.set_local_rotation(-t.turn);
        hint.set_active(false);
        drag.settings.hint = hint.ref();
        drag.set_enabled(false);
        grip.set_enabled(false);
        room.Trashes.push_back(piece.ref());
    }
}

// A tool: a sprite with a collider for the hand, child 0 its head (the drop target's trigger),
// child 1 its particles, child 2 its hint.
Object& add_tool(const Builder& b, Object& room_sprites, const char* name, const char* picture,
                 Vec2 waits, float scale, const char* head, Vec2 head_at, Vec2 head_size) {
    Object& tool = b.sprite(room_sprites, name, picture, waits, kToolOrder);
    tool.transform.set_local_scale({scale, scale, 1});
    tool.add<BoxCollider2D>(Vec2{160.0f / scale, 160.0f / scale});
    Object& h = tool.create_child(head);
    h.transform.set_local_position({head_at.x, head_at.y, 0});
    h.add<BoxCollider2D>(Vec2{head_size.x / scale, head_size.y / scale}).is_trigger = true;
    tool.create_child(std::string(name) + "Puffs")
        .transform.set_local_position({head_at.x, head_at.y, 0});
    Object& hint =
        b.sprite(tool, std::string(name) + "Hint", "emoji/point_up", {0, -120}, kToolOrder + 1);
    hint.transform.set_local_scale({1.0f / scale, 1.0f / scale, 1});
    hint.add<DownArrowEffect>();
    hint.set_active(false);
    return tool;
}

void add_tools(const Builder& b, Object& room_sprites) {
    BabyRoomDeco& room = b.room;
    Object& mop = add_tool(b, room_sprites, "dirt_cleaner", "babyroom/mop", kMopWaits, 1.0f,
                           "ClenerCollider", {-52, -52}, kHeadBox);
    auto& scrub = mop.child(0)->add<CleanerCollider>();
    auto& dust = mop.child(1)->add<ParticleSystem>(
        foam(), std::vector<Sprite>{b.art.picture("babyroom/dust")});
    dust.sorting_order = kToolOrder + 2;
    scrub.DustP = dust.ref<ParticleSystem>();
    room.Mop = mop.ref();

    Object& wiper = add_tool(b, room_sprites, "wiper", "emoji/sponge", kWiperWaits, 1.2f,
                             "wipercol", {0, 0}, kHeadBox);
    auto& wipe = wiper.child(0)->add<wipercol>();
    ParticleSettings drops = shower_water();
    drops.looping = false;
    drops.duration = 0.6f;
    auto& water = wiper.child(1)->add<ParticleSystem>(
        drops, std::vector<Sprite>{b.art.picture("babyroom/drop")});
    water.sorting_order = kToolOrder + 2;
    wipe.Water = water.ref<ParticleSystem>();
    room.Wiper = wiper.ref();
}

Clip rub_clip(float reach) { return {.tracks = {sway(reach, 2.0f * kStrokeSeconds)}}; }

// A row of `count` stains centred on `row`; the pointer over the middle sways as the rub goes.
void add_stain_row(const Builder& b, Object& layer, Object& room_sprites, Vec2 row, int count,
                   float rub, const std::string& prefix, const char* tag, const char* picture,
                   int first_arrow, int rub_arrow) {
    BabyRoomDeco& room = b.room;
    for (int k = 0; k < count; ++k) {
        const float offset = (static_cast<float>(k) - static_cast<float>(count - 1) / 2) * kSpacing;
        const Vec2 at{row.x + offset, row.y};
        Object& stain =
            ui::decor(layer, prefix + std::to_string(k + 1), at, {kStainSize, kStainSize},
                      palette::kWhite, b.art.picture(picture));
        stain.tag = tag;
        stain.add<BoxCollider2D>(kStainBox);
        room.dirt.push_back(stain.ref());
        const int arrow = first_arrow + k;
        const bool rubs = arrow == rub_arrow;
        Object& pointer = b.sprite(room_sprites, "Arrow" + std::to_string(arrow),
                                   rubs ? "ui/point_down" : "emoji/sparkles",
                                   {rubs ? row.x : at.x, at.y + kArrowAbove}, kArrowOrder);
        pointer.get<SpriteRenderer>()->color = {1, 1, 1, 0};  // shown with the tool
        if (rubs)
            pointer.add<Animator>().add_state("Rub", rub_clip(rub));
        else
            pointer.add<DownArrowEffect>();
    }
}

void add_stains(const Builder& b, Object& layer, Object& room_sprites) {
    add_stain_row(b, layer, room_sprites, kFloorRow, 3, kFloorRub, "d", "Dirt", "props/mud", 1, 2);
    add_stain_row(b, layer, room_sprites, kWindowRow, 2, kWindowRub, "Smudge", "Shower",
                  "babyroom/smudge", 4, 4);
}

}  // namespace

void add_tidying(const Builder& b, Object& layer, Object& room_sprites) {
    add_stains(b, layer, room_sprites);
    add_bin(b);
    add_trash(b, layer);
    add_tools(b, room_sprites);
}

void add_crib_pop(const Builder& b) {
    BabyRoomDeco& room = b.room;
    Object& layer = ui::canvas(b.scene, "CribLayer", kCribPopOrder);
    Object& pop = ui::image(layer, "PopUpCrib", {0, 0}, {1280, 800}, palette::kShade);
    Object& card = ui::decor(pop, "CribCard", {0, 10}, {1100, 600}, palette::kCream);
    card.get<Image>()->corner_radius = 48;
    Object& crib = ui::decor(pop, "CribToMend", kPopCribAt, {400 * kPopScale, 300 * kPopScale},
                             palette::kWhite, b.art.picture("babyroom/crib_broken"));
    const Sprite stick = b.art.picture("babyroom/crib_stick");
    for (int k = 1; k <= BabyRoomDeco::kSticks; ++k) {
        const std::string name = "Stick" + std::to_string(k);
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const Vec2 gap{(kGapX[i] + 8.0f - 200.0f) * kPopScale, (150.0f - kGapY) * kPopScale};
        ui::decor(crib, name + "a", gap, kStickSize, {1, 1, 1, 0}, stick);

        Object& piece = pop.create_child(name);
        piece.transform.set_rect(kStickSize);
        piece.transform.set_local_position({kStickHomes[i].x, kStickHomes[i].y, 0});
        piece.add<Canvas>().sorting_order = kCribPopOrder + 1;
        piece.add<Image>(stick).color = palette::kWhite;
        piece.add<BoxCollider2D>(kStickGrip).set_enabled(false);
        piece.add<StickDrag>().set_enabled(false);
        Object& hint = add_hint(piece, b.art, name + "Hint", {10, -190});
        hint.set_active(false);
        room.Sticks.push_back(piece.ref());
    }
    pop.set_active(false);
    room.PopUpCrib = pop.ref();
}

}  // namespace nestling::babyroom
