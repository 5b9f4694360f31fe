#include "content/housework/bag_pack_content.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "content/housework/packing_room.h"
#include "content/progress/mini_game_hud.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/housework/bag_pack.h"

namespace nestling {
namespace {

using packing::cubby;

constexpr int kHudOrder = 50;

// The bag stands on the floor to the right. Its places: the tall things at the back, peeping
// over the short ones at the front.
constexpr Vec2 kBagAt{packing::kContainerX, -1.0f};
constexpr float kBackRow = kBagAt.y + 1.1f;
constexpr float kFrontRow = kBagAt.y + 0.55f;
constexpr float kSide = 1.2f;
// The pointer above the bag points into its opening: a thing brought to the middle of the
// opening is within 1.4 units of its place on both axes.
constexpr Vec2 kIndicationAt{kBagAt.x, kBagAt.y + 2.3f};

struct Thing {
    const char* name;
    const char* picture;
    Vec2 at;
    Vec2 place;
};

// In packing order: the first is Item1, the rest BagPack::Objects.
constexpr std::array<Thing, BagPack::kItems> kThings = {{
    {"Bottle", "packing/bottle", cubby(0, 0), {kBagAt.x - kSide, kBackRow}},
    {"Teddy", "packing/teddy", cubby(2, 0), {kBagAt.x, kBackRow}},
    {"SafetyPin", "packing/safety_pin", cubby(1, 1), {kBagAt.x, kFrontRow}},
    {"Lotion", "packing/lotion", cubby(0, 1), {kBagAt.x + kSide, kBackRow}},
    {"Socks", "packing/socks", cubby(1, 2), {kBagAt.x - kSide, kFrontRow}},
    {"Book", "packing/book", cubby(2, 2), {kBagAt.x + kSide, kFrontRow}},
}};

struct Stray {
    const char* name;
    const char* picture;
    Vec2 at;
};

constexpr std::array<Stray, 3> kStrays = {{
    {"Hammer", "packing/hammer", cubby(1, 0)},
    {"Cactus", "packing/cactus", cubby(2, 1)},
    {"Rock", "packing/rock", cubby(0, 2)},
}};

// A thing that does not belong: it can be picked up, and shows its wrong mark (child 0) while
// it is held.
void add_stray(Scene& s, const Stray& stray) {
    Object& o = packing::add_sprite(s, stray.name, stray.picture, stray.at, packing::kThingOrder);
    o.add<BoxCollider2D>(Vec2{packing::kGrip, packing::kGrip});
    o.add<BagDrag>();
    Object& mark = o.create_child(std::string(stray.name) + "Wrong");
    mark.transform.set_local_position({0.45f, 0.45f, 0});
    mark.add<SpriteRenderer>(s.engine().services().assets().picture("packing/wrong"),
                             BagDrag::kHeldOrder + 1);
    mark.set_active(false);
}

void add_things(Scene& s, BagPack& bag) {
    packing::add_sprite(s, "BagBack", "housework/bag_back", kBagAt, packing::kContainerBackOrder);
    packing::add_sprite(s, "BagFront", "housework/bag_front", kBagAt,
                        packing::kContainerFrontOrder);
    // The places from the back (higher up) to the front, so that the front ones are drawn over.
    std::array<const Thing*, kThings.size()> back_to_front;
    for (std::size_t i = 0; i < kThings.size(); ++i) back_to_front[i] = &kThings[i];
    std::stable_sort(back_to_front.begin(), back_to_front.end(),
                     [](const Thing* a, const Thing* b) { return a->place.y > b->place.y; });
    for (const Thing* t : back_to_front) packing::add_place(s, t->name, t->picture, t->place);
    for (std::size_t i = 0; i < kThings.size(); ++i) {
        const Thing& t = kThings[i];
        const bool live = i == 0;
        Object& o = packing::add_thing(s, t.name, t.picture, t.at, live);
        auto& drag = o.add<BagPackDrag>();
        if (live) {
            bag.Item1 = o.ref();
            continue;
        }
        drag.set_enabled(false);
        o.get<Collider>()->set_enabled(false);
        bag.Objects.push_back(o.ref());
    }
    for (const Stray& stray : kStrays) add_stray(s, stray);
    bag.Indication = packing::add_pointer(s, "Indication", kIndicationAt, false).ref();
}

// The packing bar at the top of the heads-up layer: the bag's picture and a fill by sixths.
void add_bar(Scene& s, Object& hud, BagPack& bag) {
    Assets& art = s.engine().services().assets();
    Object& frame = ui::decor(hud, "PackBar", {0, 330}, {440, 96}, palette::kWhite);
    frame.get<Image>()->corner_radius = 48;
    Object& icon = ui::decor(frame, "PackBarIcon", {-168, 0}, {72, 72}, palette::kWhite,
                             art.picture("packing/backpack"));
    icon.get<Image>()->preserve_aspect = true;
    ui::decor(frame, "PackBarTrack", {40, 0}, {310, 40}, palette::kWhite,
              art.picture("props/bar_frame"));
    Object& fill = ui::decor(frame, "PackBarFill", {40, 0}, {310, 40}, palette::kWhite,
                             art.picture("props/bar_fill"));
    Image& bar = *fill.get<Image>();
    bar.fill_method = FillMethod::Horizontal;
    bar.set_fill_amount(0.0f);
    bag.Bar = bar.ref<Image>();
}

}  // namespace

void bag_pack_content(Scene& s) {
    auto& bag = s.create("BagPackController").add<BagPack>();
    static_cast<Feedback&>(bag) = add_feedback_pool(s, BagPack::kParticleEffects);
    add_sound(s, BagDrag::kWrongSound, "sounds/uh_oh");
    packing::add_bedroom(s);
    add_things(s, bag);
    // The scene pays nothing and leads on by itself: no coin counter, no reward board.
    MiniGameHud hud = add_mini_game_hud(s, bag, kHudOrder, {.coins = false, .board = false});
    add_bar(s, hud.canvas, bag);
}

}  // namespace nestling
