#include "content/housework/ironing_content.h"

#include <array>
#include <string>

#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/particle_presets.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/housework/ironing_drawable_pressing.h"
#include "scenes/housework/ironing_scene.h"
#include "scenes/housework/ironing_sprayer_drag.h"

namespace nestling {
namespace {

// World units (16 x 10 on screen, the origin at its centre) unless said otherwise.
constexpr int kBackdropOrder = -100;
constexpr int kBoardOrder = 1;
constexpr int kClothOrder = 5;  // and one more for each cloth after the first
constexpr int kIronOrder = 20;
constexpr int kSteamOrder = 21;
constexpr int kPointerOrder = 30;
constexpr int kSprayerOrder = 40;
constexpr int kHudOrder = 50;

// The board's heel plate, where the iron rests, is the picture's (1059, 155) of 1160 x 420.
constexpr Vec2 kBoardAt{IronScene::kIronHome.x - 4.79f, IronScene::kIronHome.y - 0.6f};

// The clothes lie under one holder: a cloth's own scale stays 1, so its pixels map straight
// onto its picture, and the holder's scale shows it large. A cloth's picture is 200 pixels
// square at 125 a unit, 1.6 units in the holder, 3.36 on the board; the iron's 41-pixel band
// is 0.69 wide there. They wait off the screen to the right and leave it on the left.
constexpr Vec2 kClothesAt{-2.2f, 0.2f};
constexpr float kClothesScale = 2.1f;
constexpr float kClothPixelsPerUnit = 125.0f;
constexpr float kClothSide = 200.0f / kClothPixelsPerUnit;
constexpr Vec3 kWaiting{6.0f, 0, 0};
// The layer of the clothes' trigger areas: what the iron's middle must be over to iron.
constexpr int kClothLayer = 8;

constexpr Vec2 kIronBox{1.2f, 0.8f};  // the iron's plate, inside its picture
constexpr Vec2 kSteamAt{-0.45f, 0.1f};
constexpr Vec2 kPointerAt{IronScene::kIronHome.x, IronScene::kIronHome.y + 1.15f};

// The sprayer and the bar are interface pieces, in canvas units (1280 x 800, y up).
constexpr Vec2 kSprayerAt{560, -136};  // standing on the floor right of the board
constexpr Vec2 kSprayerSize{120, 185};
constexpr Vec2 kNozzleAt{-54, 61};  // the nozzle's tip, from the sprayer's middle
constexpr Vec2 kBarAt{-75, 345};    // between the window and the shelf

struct Cloth {
    const char* name;
    const char* picture;  // the smooth look; the crumpled one is PICTURE_wrinkled
};
constexpr std::array<Cloth, IronScene::kClothes> kClothes = {{
    {"Shirt", "ironing/shirt"},
    {"Dress", "ironing/dress"},
    {"Trousers", "ironing/trousers"},
    {"Skirt", "ironing/skirt"},
    {"Onesie", "ironing/onesie"},
}};

Sprite cloth_picture(Sprite s) {
    s.pixels_per_unit = kClothPixelsPerUnit;
    return s;
}

Object& add_sprite(Object& parent, const std::string& name, const Sprite& picture, Vec2 at,
                   int order) {
    Object& o = parent.create_child(name);
    o.transform.set_local_position({at.x, at.y, 0});
    o.add<SpriteRenderer>(picture, order);
    return o;
}

void add_room(Scene& s, Assets& art) {
    Object& backdrop = ui::canvas(s, "Backdrop", kBackdropOrder);
    ui::decor(backdrop, "Room", {0, 0}, {1280, 800}, palette::kWhite, art.picture("rooms/laundry"));
    Object& board = s.create("IroningBoard");
    board.transform.set_position({kBoardAt.x, kBoardAt.y, 0});
    board.add<SpriteRenderer>(art.picture("ironing/board"), kBoardOrder);
}

void add_clothes(Scene& s, Assets& art, IronScene& ironing, const Ref<Image>& bar) {
    Object& holder = s.create("Clothes");
    holder.transform.set_position({kClothesAt.x, kClothesAt.y, 0});
    holder.transform.set_local_scale({kClothesScale, kClothesScale, 1});
    for (std::size_t i = 0; i < kClothes.size(); ++i) {
        const Cloth& c = kClothes[i];
        const std::string crumpled = std::string(c.picture) + "_wrinkled";
        Object& cloth = add_sprite(holder, c.name, cloth_picture(art.writable_picture(crumpled)),
                                   {kWaiting.x, kWaiting.y}, kClothOrder + static_cast<int>(i));
        cloth.layer = kClothLayer;
        cloth.add<BoxCollider2D>(Vec2{kClothSide, kClothSide}).is_trigger = true;
        auto& surface = cloth.add<DrawablePressing>();
        surface.defaultImage = cloth_picture(art.writable_picture(crumpled));
        surface.referenceImage.push_back(cloth_picture(art.writable_picture(c.picture)));
        surface.BarFill = bar;
        surface.Drawing_Layers = 1u << kClothLayer;
        ironing.Dresses.push_back(cloth.ref());
    }
}

void add_iron(Scene& s, Assets& art, IronScene& ironing) {
    Object& iron = s.create("Iron");
    iron.transform.set_position(IronScene::kIronHome);
    iron.add<SpriteRenderer>(art.picture("ironing/iron"), kIronOrder);
    iron.add<BoxCollider2D>(kIronBox).set_enabled(false);  // on while a cloth is on the board
    Object& puffs = iron.create_child("Steam");
    puffs.transform.set_local_position({kSteamAt.x, kSteamAt.y, 0});
    puffs.add<ParticleSystem>(steam()).sorting_order = kSteamOrder;
    ironing.Iron = iron.ref();

    Object& pointer = s.create("Arrow");
    pointer.transform.set_position({kPointerAt.x, kPointerAt.y, 0});
    pointer.add<SpriteRenderer>(art.picture("ui/point_down"), kPointerOrder);
    pointer.add<DownArrowEffect>();
    pointer.set_active(false);
    ironing.ArrowPress = pointer.ref();
}

// Water out of the sprayer's nozzle, to the left and down onto the board.
ParticleSettings spray() {
    ParticleSettings p = shower_water();
    p.direction = 200.0f;
    p.spread = 24.0f;
    p.shape = EmitterShape::Point;
    return p;
}

// A fine mist puffing round the nozzle.
ParticleSettings mist() {
    ParticleSettings p = steam();
    p.rate = 24.0f;
    p.direction = 180.0f;
    p.spread = 50.0f;
    p.gravity = {};
    p.lifetime_min = 0.5f, p.lifetime_max = 0.9f;
    p.size_min = 0.15f, p.size_max = 0.25f;
    p.colors = {{0.85f, 0.95f, 1.0f, 0.7f}};
    return p;
}

void add_sprayer(Scene& s, Assets& art, IronScene& ironing) {
    Object& layer = ui::canvas(s, "SprayerLayer", kSprayerOrder);
    Object& sprayer = ui::image(layer, "Sprayer", kSprayerAt, kSprayerSize, palette::kWhite,
                                art.picture("ironing/sprayer"));
    sprayer.add<Canvas>().sorting_order = kSprayerOrder;  // raised while held
    auto& drag = sprayer.add<ShowerDrag1>();
    Object& nozzle = sprayer.create_child("Nozzle");
    nozzle.transform.set_local_position({kNozzleAt.x, kNozzleAt.y, 0});
    auto& own_mist = nozzle.add<ParticleSystem>(mist());
    own_mist.sorting_order = kSprayerOrder + 1;
    drag.Watr = own_mist.ref<ParticleSystem>();
    Object& water = nozzle.create_child("Spray");
    auto& drops = water.add<ParticleSystem>(spray());
    drops.sorting_order = kSprayerOrder + 1;
    ironing.shower = drops.ref<ParticleSystem>();
}

Ref<Image> add_bar(Object& hud, Assets& art) {
    Object& frame = ui::image(hud, "IronBar", kBarAt, {320, 72}, palette::kWhite);
    frame.get<Image>()->corner_radius = 36;
    Object& icon = ui::image(frame, "IronBarIcon", {-124, 0}, {64, 44}, palette::kWhite,
                             art.picture("ironing/iron"));
    icon.get<Image>()->preserve_aspect = true;
    const Vec2 size{224, 34};
    ui::image(frame, "IronBarTrack", {34, 0}, size, palette::kWhite,
              art.picture("props/bar_frame"));
    Object& fill = ui::image(frame, "IronBarFill", {34, 0}, size, palette::kWhite,
                             art.picture("props/bar_fill"));
    Image& image = *fill.get<Image>();
    image.fill_method = FillMethod::Horizontal;
    image.set_fill_amount(0.0f);
    return image.ref<Image>();
}

void add_sounds(Scene& s, IronScene& ironing) {
    Object& sounds = s.create("Sounds");
    ironing.ShowerSound = add_sound(sounds, "ShowerSound", "sounds/spray", true);
    ironing.IronSound = add_sound(sounds, "IronSound", "sounds/iron_hiss", true);
}

}  // namespace

void ironing_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& ironing = s.create("IronController").add<IronScene>();
    static_cast<Feedback&>(ironing) = add_feedback_pool(s);

    add_room(s, art);
    MiniGameHud hud = add_mini_game_hud(s, ironing, kHudOrder);
    add_clothes(s, art, ironing, add_bar(hud.canvas, art));
    add_iron(s, art, ironing);
    add_sprayer(s, art, ironing);
    add_sounds(s, ironing);
}

}  // namespace nestling
