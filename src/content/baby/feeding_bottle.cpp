// The milk panel: the feeding bottle standing on the side table in its parts, its cap on top,
// the powder tin and the water bottle beside it.
//
// The bottle's children, in order: 0 the water (filled from the bottom), 1 the powder, 2 the
// milk it becomes when shaken, 3 the glass's front, 4 its hint, 5 the cap's holder (the cap its
// child 0), 6 the shaking's lines, 7 the bottle held to the baby's mouth (child 0 its milk,
// filled from the teat's side, child 1 its glass).
//
// Where the holders sit follows from the controller's positions: the bottle's holder is at 0.8
// scale, so that (-9, -151) stands it beside the baby and (-3, -103) puts the tilted bottle's
// teat at the mouth; the cap's holder is at 1.5 scale within the bottle, so that (-1, 114) is on
// its neck and (66, -86) on the table beside it; the tin and the water bottle tilt over the neck
// from their pour places (-47, 81) and (-40, 42).
#include <string>

#include "content/baby/feeding_builders.h"
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "kit/effects/blinks.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_feeding.h"
#include "scenes/baby/feeding_drag.h"
#include "scenes/baby/milk_bottle.h"

namespace nestling::feeding {
namespace {

constexpr Vec2 kBottleStandAt{197.2f, 120.8f};
constexpr float kBottleStandScale = 0.8f;
constexpr Vec2 kBottleHome{128.5f, -161.0f};  // on the side table
constexpr Vec2 kBottleSize{140.0f, 380.0f};
constexpr Vec2 kContents{0.0f, -51.0f};
constexpr Vec2 kContentsSize{96.0f, 242.0f};
constexpr Vec2 kCapHolderAt{1.5f, -21.0f};
constexpr float kCapHolderScale = 1.5f;
constexpr Vec2 kCapOn{-1.0f, 114.0f};
constexpr Vec2 kDrinkingAt{-138.5f, -78.5f};
constexpr Vec2 kPowderStandAt{433.3f, 103.4f};
constexpr float kPowderStandScale = 0.8f;
constexpr float kShakeSeconds = 1.6f;

constexpr Color kPowder{0.97f, 0.93f, 0.84f, 1.0f};
constexpr Color kWater{0.5f, 0.78f, 0.97f, 1.0f};

// Shaking: the bottle rattles, the powder dissolves and the water turns to milk.
Clip shaking() {
    Track rattle{TrackChannel::Rotation, {}, KeyEase::Smooth, "", {}};
    for (int i = 0; i <= 16; ++i)
        rattle.keys.push_back(
            {0.1f * static_cast<float>(i), {i == 16 ? 0.0f : (i % 2 == 0 ? 9.0f : -9.0f), 0}});
    return Clip{.tracks = {rattle, fade(0.0f, 1.0f, kShakeSeconds, "FeederMilk"),
                           fade(1.0f, 0.0f, kShakeSeconds, "MilkPowderLayer"),
                           blink("ShakeLines", 0.15f, 0.1f)},
                .events = {{kShakeSeconds, "Aftershak"}},
                .loop = false,
                .length = kShakeSeconds};
}

void add_bottle(const Builder& b, Object& panel) {
    BabyFeeding& f = b.feeding;
    Object& stand = b.holder(panel, "BottleStand", kBottleStandAt, kBottleStandScale);
    // Taken by its picture once it is ready to drink from.
    Object& bottle = ui::image(stand, "Feeder", kBottleHome, kBottleSize, palette::kWhite,
                               b.art.picture("feeding/bottle"));
    // Its neck and cap: where things pour in and what the baby drinks from.
    bottle.add<BoxCollider2D>(Vec2{140, 160}, Vec2{0, 110}).is_trigger = true;
    bottle.add<FeederColl>();
    auto& a = bottle.add<Animator>();
    a.add_state("FeederShake", shaking());
    a.add_state("FeederDrinking", Clip{.tracks = {bob(6.0f, 0.8f, "FeederDrinking")}});
    a.default_state = "FeederShake";
    a.set_enabled(false);
    f.Feeder = bottle.ref();

    Object& water =
        b.decor(bottle, "WaterFeederLayer", "feeding/bottle_water", kContents, kContentsSize);
    water.get<Image>()->fill_method = FillMethod::Vertical;
    water.get<Image>()->set_fill_amount(0.0f);
    f.WaterFeederLayer = water.ref();
    Object& powder =
        b.decor(bottle, "MilkPowderLayer", "feeding/bottle_powder", {0, -156}, {168, 70});
    powder.transform.set_local_scale({0, 0, 1});
    f.MilkPowderLayer = powder.ref();
    b.decor(bottle, "FeederMilk", "feeding/bottle_milk", kContents, kContentsSize)
        .get<Image>()
        ->color.a = 0.0f;
    b.decor(bottle, "BottleGlass", "feeding/bottle_glass", {0, 0}, kBottleSize);
    Object& hint = b.decor(bottle, "FeederHint", "emoji/point_up", {105, -40}, {96, 96});
    hint.add<DownArrowEffect>();
    hint.set_active(false);

    Object& holder = b.holder(bottle, "CapHolder", kCapHolderAt, kCapHolderScale);
    Object& cap = ui::button(holder, "FeederCap", kCapOn, {60, 53.3f}, palette::kWhite, "",
                             b.art.picture("feeding/bottle_cap"));
    ui::on_click(cap, f, &BabyFeeding::FeederCapOut);
    f.FeederCap = cap.ref();

    Object& lines = b.decor(bottle, "ShakeLines", "emoji/sparkles", {95, 120}, {70, 70});
    lines.set_active(false);

    Object& drinking =
        b.decor(bottle, "FeederDrinking", "feeding/bottle_drinking", kDrinkingAt, {300, 300});
    Object& milk =
        b.decor(drinking, "MilkFinal", "feeding/bottle_drinking_milk", {0, 0}, {300, 300});
    milk.get<Image>()->fill_method = FillMethod::Horizontal;
    f.MilkFinalLAyer = milk.ref();
    b.decor(drinking, "DrinkGlass", "feeding/bottle_drinking_glass", {0, 0}, {300, 300});
    drinking.set_active(false);
}

}  // namespace

void add_milk_panel(const Builder& b) {
    BabyFeeding& f = b.feeding;
    Object& panel = b.holder(b.layer, "MilkMaking", {0, 0});
    f.MilkMaking = panel.ref();
    add_side_table(b, panel);
    add_bottle(b, panel);

    Object& stand = b.holder(panel, "PowderStand", kPowderStandAt, kPowderStandScale);
    Object& powder = add_pourer(b, stand, "MilkPowder", "Flour", "feeding/powder_tin",
                                {8.4f, -244.3f}, {150, 170}, {-70, 80}, 150.0f, kPowder);
    // Taken once the cap is off.
    powder.get<BoxCollider2D>()->set_enabled(false);
    powder.add<FeedingDrag>().set_enabled(false);
    f.MilkPowder = powder.ref();
    f.WaterFeeder = add_pourer(b, stand, "WaterFeeder", "water", "feeding/water_bottle",
                               {152.0f, -219.3f}, {110, 220}, {0, 104}, 110.0f, kWater)
                        .ref();

    Object& arrow = b.decor(panel, "ArrowCap", "ui/point_down", {300, 205}, {90, 90});
    arrow.add<DownArrowEffect>();
    f.ArrowCap = arrow.ref();
    panel.set_active(false);
}

}  // namespace nestling::feeding
