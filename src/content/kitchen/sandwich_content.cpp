// The sandwich's panel on the table: the plate of the open sandwich before mom's right, the four
// side plates with the six fillings on the right, the sauce bottle (popping up above the
// table), the top slice waiting above the screen, and the whole sandwich that mom eats.
//
// The plates are scaled 80 when they are in (0 until then), so that all on them is laid out in
// world units, where the fillings follow the finger in their plates' frames.
#include <array>
#include <string>

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/kitchen/cooking_builders.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/sandwich_making.h"

namespace nestling::cooking {
namespace {

// Draw orders in the panel, back to front; the fillings laid on the bread take 9 to 14.
constexpr int kPlateOrder = 6;
constexpr int kBreadOrder = 7;
constexpr int kFillingOrder = 8;
constexpr int kSauceOrder = 15;
constexpr int kTopBreadOrder = 16;
constexpr int kSandwichOrder = 17;
constexpr int kBottleOrder = 18;
constexpr int kStreamOrder = 19;
constexpr int kHintOrder = kArrowOrder + 1;

// The plate of the open sandwich, and in its frame (world units) the bread, the top slice's
// wait above the screen and the whole sandwich.
constexpr Vec2 kBreadPlate{-10.0f, -205.0f};
constexpr Vec2 kDish{-0.3f, 0.6f};
constexpr Vec2 kBread{-0.3f, 0.75f};
constexpr Vec2 kTopWaits{-0.3f, 9.0f};
constexpr Vec2 kWhole{-0.3f, 0.85f};
constexpr Vec3 kBreadBox{2.4f, 1.9f, 1.0f};
// The whole sandwich's four parts, side by side (canvas units).
constexpr Vec2 kBiteSize{52.0f, 136.0f};

// The side plates (canvas units in the panel).
constexpr std::array<Vec2, 4> kSidePlates = {{{190, -40}, {390, -40}, {190, -215}, {390, -215}}};

struct Filling {
    const char* name;
    const char* picture;
    int plate;      // 1..4
    Vec2 on_plate;  // world units in its plate
    Vec2 on_bread;  // world units in the open sandwich
    float laid;     // its scale on the bread
};
// In the order they are offered.
constexpr std::array<Filling, SandwichMaking::kFillings> kFillings = {{
    {"Lettuce", "kitchen/lettuce", 1, {-0.5f, 0.15f}, {0.0f, 0.1f}, 1.45f},
    {"Tomato", "kitchen/tomato_slices", 1, {0.5f, 0.12f}, {-0.4f, 0.2f}, 1.2f},
    {"Cheese", "kitchen/cheese_slice", 2, {0.0f, 0.12f}, {0.35f, 0.05f}, 1.2f},
    {"Cucumber", "kitchen/cucumber_slices", 3, {-0.5f, 0.12f}, {0.4f, 0.35f}, 1.1f},
    {"Egg", "kitchen/fried_egg", 3, {0.5f, 0.12f}, {-0.3f, -0.15f}, 1.1f},
    {"Bacon", "kitchen/bacon", 4, {0.0f, 0.12f}, {0.2f, -0.3f}, 1.2f},
}};
constexpr float kOnPlate = 0.7f;  // a filling's scale on its plate
constexpr Vec2 kHintBelow{0.15f, -0.7f};
constexpr float kHintScale = 0.6f;

// The bottle pops up above the table, then comes down to it; its label, its nozzle.
constexpr Vec2 kBottlePops{SandwichMaking::kBottleReady.x, 60.0f};
constexpr Vec2 kBottleLabel{0.0f, -0.35f};
constexpr Vec2 kNozzle{0.0f, 1.0f};

ParticleSettings sauce_stream() {
    ParticleSettings s;
    s.looping = true;
    s.rate = 40.0f;
    s.max_particles = 60;
    s.lifetime_min = 0.3f, s.lifetime_max = 0.4f;
    s.speed_min = 1.6f, s.speed_max = 1.9f;
    // Out of the nozzle, which points down and to the right once the bottle is tipped.
    s.direction = 90.0f;
    s.spread = 8.0f;
    s.gravity = {0.0f, -6.0f};
    s.size_min = 0.12f, s.size_max = 0.16f;
    s.colors = {{0.85f, 0.19f, 0.17f, 1.0f}};
    return s;
}

Object& add_plate(const Builder& b, Object& panel, const std::string& name, Vec2 at,
                  const std::string& picture, Vec2 dish_at) {
    Object& plate = b.holder(panel, name, at, 0.0f);
    b.sprite(plate, name + "Dish", picture, dish_at, kPlateOrder, false);
    return plate;
}

// The open sandwich, the top slice and the whole sandwich; returns the bread's target.
sancoll& add_open_sandwich(const Builder& b, Object& plate, SandwichMaking& sandwich) {
    Object& open = b.holder(plate, "OldSAndwich", kBread);
    Object& bread = b.sprite(open, "plate1", "kitchen/bread", {}, kBreadOrder, false);
    bread.add<BoxCollider3D>(kBreadBox).is_trigger = true;
    auto& target = bread.add<sancoll>();
    for (const Filling& f : kFillings) {
        Object& place =
            b.sprite(open, std::string(f.name) + "a", f.picture, f.on_bread, kFillingOrder, false);
        place.transform.set_local_scale({f.laid, f.laid, 1.0f});
        place.get<SpriteRenderer>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
    }
    Object& sauce =
        b.sprite(open, "SauceLayer", "kitchen/sauce_zigzag", {0.0f, 0.05f}, kSauceOrder, false);
    sauce.get<SpriteRenderer>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
    target.SauceLayer = sauce.ref();
    sandwich.OldSAndwich = open.ref();

    Object& top =
        b.sprite(plate, "UpperBread", "kitchen/bread_top", kTopWaits, kTopBreadOrder, false);
    sandwich.UpperBread = top.ref();

    // The whole sandwich takes taps in canvas units on its own layer.
    Object& whole = b.holder(plate, "WholeSandwich", kWhole, 1.0f / Canvas::kUnitsPerWorldUnit);
    whole.transform.set_rect({4 * kBiteSize.x, kBiteSize.y});
    whole.add<Canvas>().sorting_order = kSandwichOrder;
    // A clear sheet under its parts takes the taps wherever a part is left.
    whole.add<Image>().color = {1.0f, 1.0f, 1.0f, 0.0f};
    whole.add<Button>();
    ui::on_click(whole, sandwich, &SandwichMaking::TapTap);
    for (int k = 0; k < SandwichMaking::kBites; ++k)
        ui::image(whole, "SandwichBite" + std::to_string(k),
                  {(static_cast<float>(k) - 1.5f) * kBiteSize.x, 0.0f}, kBiteSize, palette::kWhite,
                  b.picture("kitchen/sandwich_bite" + std::to_string(k)));
    whole.set_active(false);
    sandwich.Sandwich = whole.ref();
    return target;
}

void add_fillings(const Builder& b, const std::array<Object*, 5>& plates,
                  SandwichMaking& sandwich) {
    for (std::size_t i = 0; i < kFillings.size(); ++i) {
        const Filling& f = kFillings[i];
        Object& plate = *plates[static_cast<std::size_t>(f.plate)];
        Object& item = b.sprite(plate, f.name, f.picture, f.on_plate, kFillingOrder, false);
        item.transform.set_local_scale({kOnPlate, kOnPlate, 1.0f});
        item.add<BoxCollider2D>();
        sandwich.Items.push_back(item.ref());

        const Vec2 at{f.on_plate.x + kHintBelow.x, f.on_plate.y + kHintBelow.y};
        Object& hint = b.sprite(plate, "VegAnim" + std::to_string(i + 1), "emoji/point_up", at,
                                kHintOrder, false);
        hint.transform.set_local_scale({kHintScale, kHintScale, 1.0f});
        hint.add<DownArrowEffect>();
        hint.set_active(false);
        sandwich.VegAnim.push_back(hint.ref());
    }
}

void add_bottle(const Builder& b, Object& panel, SandwichMaking& sandwich, sancoll& bread) {
    Object& bottle =
        b.sprite(panel, "sauce", "kitchen/sauce_bottle", kBottlePops, kBottleOrder, false);
    bottle.tag = "Bn";
    bottle.transform.set_local_scale({0.0f, 0.0f, 0.0f});
    b.sprite(bottle, "SauceLabel", "kitchen/sauce_label", kBottleLabel, kLabelOrder, false);
    Object& stream = bottle.create_child("SauceP");
    stream.transform.set_local_position({kNozzle.x, kNozzle.y, 0.0f});
    auto& fx = stream.add<ParticleSystem>(sauce_stream());
    fx.sorting_order = kStreamOrder;
    bread.SauceP = fx.ref<ParticleSystem>();
    Object& hint =
        b.sprite(bottle, "SauceHint", "emoji/point_up", {0.2f, -1.6f}, kHintOrder, false);
    hint.transform.set_local_scale({kHintScale, kHintScale, 1.0f});
    hint.add<DownArrowEffect>();
    hint.set_active(false);
    sandwich.plates.push_back(bottle.ref());
}

}  // namespace

void add_sandwich_panel(const Builder& b, Object& mom) {
    Object& panel = b.holder(b.room, "Sandwich", {0.0f, 0.0f});
    auto& sandwich = panel.add<SandwichMaking>();
    sandwich.Mom = mom.ref();
    b.kitchen.Sandwich = panel.ref();

    std::array<Object*, 5> plates{};
    plates[0] = &add_plate(b, panel, "SandwichPlate", kBreadPlate, "kitchen/sandwich_plate", kDish);
    for (std::size_t i = 0; i < kSidePlates.size(); ++i)
        plates[i + 1] = &add_plate(b, panel, "SidePlate" + std::to_string(i + 1), kSidePlates[i],
                                   "kitchen/side_plate", {});
    for (Object* plate : plates) sandwich.plates.push_back(plate->ref());
    sancoll& bread = add_open_sandwich(b, *plates[0], sandwich);
    add_fillings(b, plates, sandwich);
    add_bottle(b, panel, sandwich, bread);

    Object& arrow =
        b.sprite(panel, "Arrow6", "ui/point_down",
                 {kBreadPlate.x + kWhole.x * Canvas::kUnitsPerWorldUnit, 10.0f}, kArrowOrder);
    arrow.add<DownArrowEffect>();
    arrow.set_active(false);
    sandwich.Arrow6 = arrow.ref();
    panel.set_active(false);
}

}  // namespace nestling::cooking
