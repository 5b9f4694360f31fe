// The cereal panel: the bowl on the left of the tray (its opening holds the flour, the water,
// the stirring swirl and the cereal, with its rim over them), the flour pack and the water jug on
// the side table, the stirring spoon waiting off screen and the feeding spoon.
//
// Where the holders sit follows from the controller's positions: the pack and the jug tilt over
// the bowl's opening from their pour places (-15, 40) and (-13, 4); the spoon arrives at
// (-150, -93), where its world y is the -0.8 it slides along; the bowl moves from the left of
// the tray to (-6, -137), before the baby; the feeding spoon (its holder at half scale) goes
// from (31, 74.5) at the bowl to (60, 472) at the mouth.
#include <string>
#include <vector>

#include "content/baby/feeding_builders.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_feeding.h"
#include "scenes/baby/cereal_bowl.h"
#include "scenes/baby/feeding_drag.h"

namespace nestling::feeding {
namespace {

constexpr Vec2 kPourStandAt{-4.0f, -64.0f};
constexpr Vec2 kBowlPlaceAt{6.0f, -43.0f};
constexpr Vec2 kBowlHome{-162.0f, -137.0f};  // the left of the tray
constexpr Vec2 kOpening{0.0f, 40.0f};        // in the bowl
constexpr Vec2 kSpoonPlaceAt{0.0f, 29.0f};
constexpr Vec2 kSpoonWaiting{-800.0f, -93.0f};
constexpr Vec2 kFeedingSpoonPlaceAt{-29.52f, -247.75f};
constexpr float kFeedingSpoonScale = 0.5f;
constexpr Vec2 kFeedingSpoonHome{31.04161f, 74.49991f};
constexpr float kStirSeconds = 2.4f;

// The pack and the jug pour from their top left corners, down and to the left once tilted.
constexpr float kSpoutDirection = 150.0f;
constexpr Color kFlour{0.98f, 0.95f, 0.88f, 1.0f};
constexpr Color kWater{0.5f, 0.78f, 0.97f, 1.0f};

// Stirring: the swirl turns and the cereal thickens; at the end the spoon comes out.
Clip stirring() {
    Track turning{TrackChannel::Scale, {}, KeyEase::Smooth, "StirSwirl", {}};
    for (int i = 0; i <= 8; ++i)
        turning.keys.push_back({0.3f * static_cast<float>(i), {i % 2 == 0 ? 1.0f : -1.0f, 1.0f}});
    Track swirl{TrackChannel::Alpha,
                {{0.0f, {0, 0}}, {0.3f, {0.9f, 0}}, {2.1f, {0.9f, 0}}, {kStirSeconds, {0, 0}}},
                KeyEase::Linear,
                "StirSwirl",
                {}};
    Track thickening{TrackChannel::Alpha,
                     {{0.3f, {0, 0}}, {kStirSeconds, {1, 0}}},
                     KeyEase::Linear,
                     "Cereal",
                     {}};
    // The flour and the water go into the cereal.
    Track no_flour = fade(1.0f, 0.0f, kStirSeconds, "FlourLayer");
    Track no_water = fade(0.8f, 0.0f, kStirSeconds, "WaterLayer");
    return Clip{.tracks = {turning, swirl, thickening, no_flour, no_water},
                .events = {{kStirSeconds, "SpoonOut"}},
                .loop = false};
}

void add_bowl(const Builder& b, Object& panel) {
    BabyFeeding& f = b.feeding;
    Object& place = b.holder(panel, "BowlPlace", kBowlPlaceAt);
    Object& bowl = ui::decor(place, "bowl", kBowlHome, {260, 160}, palette::kWhite,
                             b.art.picture("feeding/bowl"));
    bowl.add<BoxCollider2D>(Vec2{220, 140}, Vec2{0, 20}).is_trigger = true;
    bowl.add<CerelaceCol>();
    auto& a = bowl.add<Animator>();
    a.add_state("Stir", stirring());
    a.set_enabled(false);
    f.BowlAnim = bowl.ref();

    Object& flour = b.decor(bowl, "FlourLayer", "feeding/bowl_flour", kOpening, {200, 60});
    flour.transform.set_local_scale({0, 0, 1});
    f.FLoorLayer = flour.ref();
    Object& water = b.decor(bowl, "WaterLayer", "feeding/bowl_water", kOpening, {200, 60});
    water.transform.set_local_scale({0, 0, 1});
    water.get<Image>()->color.a = 0.8f;
    f.WaterLayer = water.ref();
    b.decor(bowl, "StirSwirl", "feeding/bowl_swirl", kOpening, {180, 50}).get<Image>()->color.a =
        0.0f;
    b.decor(bowl, "BowlRim", "feeding/bowl_rim", kOpening, {240, 70});
    b.decor(bowl, "Cereal", "feeding/bowl_cereal", kOpening, {196, 56}).get<Image>()->color.a =
        0.0f;
}

void add_stirring_spoon(const Builder& b, Object& panel) {
    Object& place = b.holder(panel, "SpoonPlace", kSpoonPlaceAt);
    Object& spoon = b.movable(place, "Spoon", "feeding/stir_spoon", kSpoonWaiting, {70, 250});
    spoon.add<BoxCollider2D>(Vec2{60, 240}).is_trigger = true;
    // Its hint: arrows along the bowl, "slide me from side to side", shown by its animation
    // once it has come.
    Object& arrows = b.decor(spoon, "SpoonHint", "feeding/stir_hint", {0, -150}, {110, 110});
    arrows.add<LeftArrowEffect>();
    arrows.set_active(false);
    auto& a = spoon.add<Animator>();
    a.add_state("TakeMe", take_me(arrows.name));
    a.set_enabled(false);
    b.feeding.spoon = spoon.ref();
}

void add_feeding_spoon(const Builder& b, Object& panel) {
    BabyFeeding& f = b.feeding;
    // At half scale, so that its trip from the bowl to (60, 472) ends at the mouth.
    Object& place = b.holder(panel, "FeedingSpoonPlace", kFeedingSpoonPlaceAt, kFeedingSpoonScale);
    Object& spoon = ui::button(place, "EatingSpoon", kFeedingSpoonHome, {116, 340}, palette::kWhite,
                               "", b.art.picture("feeding/baby_spoon"));
    spoon.get<Image>()->preserve_aspect = true;
    ui::on_click(spoon, f, &BabyFeeding::TapSpoon);
    Object& hint = b.decor(spoon, "EatingSpoonHint", "emoji/point_up", {120, -60}, {150, 150});
    hint.get<Image>()->set_enabled(false);
    b.decor(spoon, "Spoonful", "feeding/spoonful", {0, 114}, {92, 68});  // on its head
    // It nods "take a spoonful", and after its first nod its hint shows.
    auto& a = spoon.add<Animator>();
    a.add_state("Nod",
                Clip{.tracks = {squash({1.06f, 1.06f}, 0.8f)}, .events = {{0.6f, "Indication"}}});
    Ref<BabyFeeding> to = f.ref<BabyFeeding>();
    a.bind_event("Indication", [to] {
        if (BabyFeeding* bf = to.get()) bf->Indication();
    });
    spoon.set_active(false);
    f.EatingSpoon = spoon.ref();
}

}  // namespace

void add_side_table(const Builder& b, Object& panel) {
    b.decor(panel, "SideTable", "feeding/side_table", {430, -250}, {460, 260});
}

void add_cereal_panel(const Builder& b) {
    BabyFeeding& f = b.feeding;
    Object& panel = b.holder(b.layer, "CerelacMaking", {0, 0});
    f.CerelacMaking = panel.ref();
    add_side_table(b, panel);
    add_bowl(b, panel);

    Object& stand = b.holder(panel, "PourStand", kPourStandAt);
    Object& pack = add_pourer(b, stand, "FlourPack", "Flour", "feeding/flour_pack", {344, -1},
                              {150, 190}, {-70, 90}, kSpoutDirection, kFlour);
    pack.get<Animator>()->set_enabled(true);
    pack.add<FeedingDrag>();
    f.WaterJug = add_pourer(b, stand, "waterJug", "water", "feeding/water_jug", {504, -1},
                            {170, 190}, {-69, 69}, kSpoutDirection, kWater)
                     .ref();

    add_stirring_spoon(b, panel);
    add_feeding_spoon(b, panel);
    panel.set_active(false);
}

}  // namespace nestling::feeding
