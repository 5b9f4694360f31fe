#include "content/mom/mom_hair_spa_content.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "content/characters/mother.h"
#include "content/common/cutout.h"
#include "content/common/feedback_pool.h"
#include "content/mom/spa_room.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pointer_bob.h"
#include "kit/effects/pulse.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/fx/particle_presets.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/mom/mom_hair_spa.h"

namespace nestling {
namespace {

// The mother in the salon chair: her frame (560 x 700 drawing units) is centred here.
constexpr Vec2 kMomAt{0.0f, -60.0f};

// A point of her drawing in her own units (world units: she is drawn at 80 canvas units to one).
Vec2 on_her(float x, float y) { return in_frame({x, y}, kSalonFrame); }
constexpr Vec2 her_size(float w, float h) { return {w / 80.0f, h / 80.0f}; }

// Where the tools rest on the shelf and the shower hangs (canvas units).
constexpr Vec2 kShampooHome{-470.0f, 222.0f};
constexpr Vec2 kDryerHome{-290.0f, 226.0f};
constexpr Vec2 kDryerAnimAt{-190.0f, 240.0f};
constexpr Vec2 kShowerHome{480.0f, 40.0f};

// The 35 foam spots, over her hair and a little beyond it (drawing units): a cap on top, the
// fringe, and down both sides of her face to her shoulders.
constexpr std::array<Vec2, MomHairSpa::kSpots> kSpots = {{
    {250, 68},  {285, 68},  {320, 68},  // the top
    {245, 96},  {280, 96},  {315, 96},  {212, 126}, {248, 126}, {284, 126},
    {320, 126}, {352, 126},                                                  // the fringe
    {196, 156}, {232, 156}, {328, 156}, {364, 156}, {190, 186}, {370, 186},  // beside her face
    {188, 216}, {372, 216}, {196, 246}, {364, 246}, {190, 276}, {370, 276},
    {198, 306}, {362, 306}, {192, 336}, {368, 336}, {200, 366}, {360, 366},
    {168, 230}, {392, 230}, {168, 290}, {392, 290}, {168, 350}, {392, 350},  // the ends
}};
constexpr float kSpotStartScale = 0.4f;  // the shampoo foams it up to its full size

// How the hands show the rubs, across her head (canvas units): the bottle over her hair, the
// shower from one side of it to the other, the dryer from side to side.
constexpr Vec2 kOverHerHair{0.0f, 90.0f};
constexpr float kShampooReach = 110.0f, kRinseReach = 220.0f, kDryReach = 100.0f;

// The sides of her hair the dryer blows on, with her face between them: the dryer's round body
// (80 across) is clear of both at her middle and well into one at either end of its rub.
constexpr Vec2 kAreaSize{90.0f, 300.0f};
constexpr float kDryerBody = 80.0f;  // canvas units
constexpr float kDryerScale = 0.75f, kShowerScale = 0.7f;
constexpr float kLeftAreaX = 180.0f, kRightAreaX = 380.0f, kAreaY = 230.0f;

void add_spots(Object& mom, MomHairSpa& spa, Assets& art) {
    const Sprite suds = art.picture("mom/hair_suds");
    const Vec2 box = her_size(44.0f, 40.0f);
    int n = 0;
    for (Vec2 p : kSpots) {
        Object& spot = mom.create_child("HairBubble" + std::to_string(++n));
        spot.tag = "Soap";
        const Vec2 at = on_her(p.x, p.y);
        spot.transform.set_local_position({at.x, at.y, 0});
        spot.transform.set_local_scale({kSpotStartScale, kSpotStartScale, 1});
        spot.add<SpriteRenderer>(suds, spa::kFoamOrder).color.a = 0.0f;
        spot.add<BoxCollider2D>(Vec2{box.x / kSpotStartScale, box.y / kSpotStartScale}).is_trigger =
            true;
        spa.Bubbles.push_back(spot.ref());
    }
}

void add_hair_areas(Object& mom) {
    for (auto [name, tag, x] : {std::tuple{"HairAreaLeft", "Left", kLeftAreaX},
                                std::tuple{"HairAreaRight", "Right", kRightAreaX}}) {
        Object& area = mom.create_child(name);
        area.tag = tag;
        const Vec2 at = on_her(x, kAreaY);
        area.transform.set_local_position({at.x, at.y, 0});
        area.add<BoxCollider2D>(her_size(kAreaSize.x, kAreaSize.y)).is_trigger = true;
    }
}

// The mother, her wet-hair overlay, the foam spots and the dryer's areas.
Object& add_mother(const spa::Room& room, MomHairSpa& spa, DryerColl& dryer) {
    Object& mom = add_mother_at_the_salon(room.root, "Mom", room.art, kMomAt,
                                          Canvas::kUnitsPerWorldUnit, spa::kMomOrder);
    spa.Mom = mom.ref();
    constexpr Cutout kWetSheen{"characters/mom_hair_wet", {174, 78}, {212, 336}};
    Object& wet = add_cutout(mom, "WaterDrop", room.art, kWetSheen, kSalonFrame, spa::kWaterOrder);
    wet.get<SpriteRenderer>()->color.a = 0.0f;
    add_spots(mom, spa, room.art);
    add_hair_areas(mom);
    dryer.WaterDrop = wet.ref();
    dryer.OldHair = mom.child_named("OldHair")->ref();
    dryer.HairLeft = mom.child_named("HairLeft")->ref();
    dryer.HairRight = mom.child_named("HairRight")->ref();
    return mom;
}

void add_shampoo(const spa::Room& room, MomHairSpa& spa) {
    Object& holder = spa::add_holder(room, "ShampooPlace", kShampooHome, {});
    Object& bottle =
        room.sprite(holder, "Shampo", "emoji/lotion_bottle", {0, 0}, spa::kToolOrder, 0.9f);
    bottle.add<BoxCollider2D>(Vec2{90, 110}).is_trigger = true;
    Object& hint = spa::add_hint(room, bottle, {20, -100});
    spa::add_rub_hand(room, hint, kOverHerHair, kShampooReach);
    hint.set_active(true);  // the first step's
    bottle.add<MomHairDrag>();
    bottle.add<ShampoColl>();
    spa.Shampo = bottle.ref();
}

// Warm air out of the dryer's nozzle, to the left.
ParticleSettings warm_air() {
    ParticleSettings s = steam();
    s.direction = 180.0f;
    s.spread = 30.0f;
    s.gravity = {};
    return s;
}

DryerColl& add_dryer(const spa::Room& room, MomHairSpa& spa) {
    Object& holder = spa::add_holder(room, "DryerPlace", kDryerHome, {});
    Object& dryer =
        room.sprite(holder, "Dryer", "mom/hair_dryer", {0, 0}, spa::kToolOrder, kDryerScale);
    // Its round body, so that it leaves one side of her hair before it reaches the other.
    const float body = kDryerBody / kDryerScale;
    dryer.add<BoxCollider2D>(Vec2{body, body}, Vec2{24, 16}).is_trigger = true;
    auto& blows = dryer.add<DryerColl>();
    Object& hint = spa::add_hint(room, dryer, {30, -120}, 1.2f);
    spa::add_rub_hand(room, hint, kOverHerHair, kDryReach);
    Object& blowing =
        room.sprite(dryer, "DryerBlowing", "mom/hair_dryer_blowing", {0, 0}, spa::kInUseOrder);
    Object& air = blowing.create_child("DryerAir");
    air.transform.set_local_position({-120, 16, 0});
    air.add<ParticleSystem>(warm_air(), std::vector<Sprite>{room.art.picture("emoji/wind")})
        .sorting_order = spa::kInUseOrder + 1;
    blowing.set_active(false);
    spa.Dryer = dryer.ref();

    Object& puffs =
        room.sprite(room.root, "DryerAnim", "emoji/wind", kDryerAnimAt, spa::kToolOrder, 0.6f);
    puffs.add<ScaleObject>();
    spa.DryerAnim = puffs.ref();
    return blows;
}

void add_shower(const spa::Room& room, MomHairSpa& spa, Object& wet) {
    Object& holder = spa::add_holder(room, "ShowerHook", kShowerHome, {});
    room.sprite(holder, "ShowerBracket", "props/shower_holder", {0, 0}, spa::kWallOrder,
                kShowerScale);
    Object& shower =
        room.sprite(holder, "Shower", "props/shower", {0, 0}, spa::kToolOrder, kShowerScale);
    shower.add<BoxCollider2D>(Vec2{180, 300}).is_trigger = true;
    Object& hint = spa::add_hint(room, shower, {-10, -190}, 1.2f);
    spa::add_rub_hand(room, hint, kOverHerHair, kRinseReach);
    Object& spraying =
        room.sprite(shower, "ShowerSpraying", "mom/shower_spraying", {0, 0}, spa::kInUseOrder);
    Object& water = spraying.create_child("ShowerWater");
    water.transform.set_local_position({-40, 60, 0});
    water.transform.set_local_rotation(-25.0f);
    water.add<ParticleSystem>(shower_water()).sorting_order = spa::kInUseOrder - 1;
    // Where the water falls: a column from the head down, as tall as her hair, so that a sweep
    // across her head rinses it from top to bottom; narrow enough that the sweep leaves each
    // spot before it comes back.
    Object& spray = spraying.create_child("ShowerColl");
    spray.transform.set_local_position({-57, -226, 0});
    spray.add<BoxCollider2D>(Vec2{100, 360} * (1.0f / kShowerScale)).is_trigger = true;
    spray.add<ShowerHair>().WaterDrop = wet.ref();
    spraying.set_active(false);
    spa.Shower = shower.ref();
}

}  // namespace

void mom_hair_spa_content(Scene& s) {
    auto& spa = s.create("MomHairSpaController").add<MomHairSpa>();
    static_cast<Feedback&>(spa) = add_feedback_pool(s);
    for (const char* line : {"mom_hair_soft", "mom_lovely", "mom_so_pretty"})
        spa.MomExp.push_back(spa::add_sound(s, line, std::string("voice/") + line));
    spa::add_sound(s, "ShampoSound", "sounds/shampoo_squelch");
    spa::add_sound(s, "ShowerSound", "sounds/shower_spray", true);
    spa::add_sound(s, "DryerSound", "sounds/dryer_hum", true);

    const spa::Room room = spa::add_spa_room(s);
    DryerColl& dryer = add_dryer(room, spa);
    Object& mom = add_mother(room, spa, dryer);
    add_shampoo(room, spa);
    add_shower(room, spa, *mom.child_named("WaterDrop"));

    MiniGameHud hud = add_mini_game_hud(s, spa, spa::kHudOrder);
    const spa::StepBar bar = spa::add_step_bar(room, hud.canvas, "emoji/sparkles");
    spa.BarBg = bar.frame;
    spa.Bar = bar.fill;
    bar.frame->set_active(true);  // the shampoo's bar, from the start
}

}  // namespace nestling
