#include "content/mom/mom_spa_content.h"

#include <array>
#include <string>

#include "content/characters/mother.h"
#include "content/common/cutout.h"
#include "content/common/feedback_pool.h"
#include "content/mom/spa_room.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/blinks.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/fx/particle_presets.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/mom/mom_spa.h"

namespace nestling {
namespace {

// The bed and the mother lying on it share one frame (1100 x 400 drawing units), centred here.
constexpr Vec2 kBedAt{0.0f, -140.0f};

// A point of her drawing in her own units (world units: she is drawn at 80 canvas units to one).
Vec2 on_her(float x, float y) { return in_frame({x, y}, kSpaBedFrame); }
// A size in canvas units, in her units.
constexpr Vec2 her_size(float w, float h) { return {w / 80.0f, h / 80.0f}; }

// Where the tools rest on the shelf and the shower hangs (canvas units).
constexpr Vec2 kSoapHome{-470.0f, 203.0f};
constexpr Vec2 kTowelHome{300.0f, 212.0f};
constexpr Vec2 kShowerHome{480.0f, 40.0f};
constexpr Vec2 kPlateAt{-250.0f, 186.0f};

// The foam patches: 16 columns on two rows along her body (drawing units), overlapping so
// that together they hide every bubble until it is soaped.
constexpr int kPatchColumns = 16;
constexpr float kPatchLeft = 300.0f, kPatchStep = 44.0f;
constexpr std::array<float, 2> kPatchRows = {200.0f, 245.0f};
constexpr float kPatchDiameter = 70.0f;  // canvas units; the mask picture is 61 at scale 1

// The bubbles: ten on her shoulder, arm and towel, ten lower down to her ankles.
constexpr float kBubbleScale = 0.55f;

// How the hands show the rubs: the soap and the shower glide along her (she is long), the
// towel rubs to and fro across her middle.
constexpr Vec2 kAlongHer{80.0f, -150.0f};  // canvas units
constexpr float kAlongReach = 280.0f, kAlongStroke = 1.0f;
constexpr float kWipeReach = 100.0f;
// The water's trigger: a strip down her middle. With the towel's own box it is 100 wide, so
// every wipe of the hand's width (or a little less) leaves it and enters it again: one wipe,
// one entry.
constexpr Vec2 kWaterBox{30.0f, 120.0f};
constexpr Vec2 kWaterBoxAt{550.0f, 215.0f};
constexpr Vec2 kTowelBox{70.0f, 90.0f};  // canvas units
constexpr float kTowelScale = 0.7f;

// Her eyes in the drawing (under the tilted head), where the slices go.
constexpr Vec2 kLeftEye{188.0f, 195.0f};
constexpr Vec2 kRightEye{232.0f, 175.0f};
constexpr float kSliceScale = 0.55f;

void add_patches(Object& mom, SoapColl& scrub, Assets& art) {
    Object& masks = mom.create_child("SoapMasks");
    const Sprite shape = art.picture("bath/foam_patch");
    const float scale = kPatchDiameter / (shape.world_width() * 80.0f);
    const Vec2 box = her_size(kPatchStep, kPatchRows[1] - kPatchRows[0]);
    int n = 0;
    for (float row : kPatchRows) {
        for (int c = 0; c < kPatchColumns; ++c) {
            Object& patch = masks.create_child("FoamPatch" + std::to_string(++n));
            patch.tag = "Soap";
            const Vec2 at = on_her(kPatchLeft + kPatchStep * static_cast<float>(c), row);
            patch.transform.set_local_position({at.x, at.y, 0});
            patch.transform.set_local_scale({scale, scale, 1});
            patch.add<SpriteMask>(shape);
            patch.add<BoxCollider2D>(Vec2{box.x / scale, box.y / scale}).is_trigger = true;
        }
    }
    scrub.SoapMasks = masks.ref();
}

void add_bubbles(Object& mom, MomSpa& spa, Assets& art) {
    const Sprite suds = art.picture("mom/suds");
    std::array<Vec2, MomSpa::kBubbles> places{};
    for (int i = 0; i < 10; ++i) {
        places[static_cast<std::size_t>(i)] = on_her(320.0f + 50.0f * static_cast<float>(i), 205);
        places[static_cast<std::size_t>(i + 10)] =
            on_her(380.0f + 62.0f * static_cast<float>(i), 238);
    }
    const Vec2 box = her_size(50.0f / kBubbleScale, 42.0f / kBubbleScale);
    int n = 0;
    for (Vec2 at : places) {
        Object& b = mom.create_child("SoapBubble" + std::to_string(++n));
        b.tag = "Shower";
        b.transform.set_local_position({at.x, at.y, 0});
        b.transform.set_local_scale({kBubbleScale, kBubbleScale, 1});
        auto& sprite = b.add<SpriteRenderer>(suds, spa::kFoamOrder);
        sprite.mask_interaction = MaskInteraction::VisibleOutsideMask;  // seen once soaped
        auto& c = b.add<BoxCollider2D>(box);
        c.is_trigger = true;
        c.set_enabled(false);  // until the shower
        spa.SoapBubble.push_back(b.ref());
    }
}

void add_water(Object& mom, MomSpa& spa, Assets& art) {
    constexpr Cutout kDrops{"characters/mom_spa_water", {130, 100}, {880, 176}};
    Object& water = add_cutout(mom, "WaterDrop", art, kDrops, kSpaBedFrame, spa::kWaterOrder);
    water.tag = "water";
    water.get<SpriteRenderer>()->color.a = 0.0f;
    const Vec2 strip = on_her(kWaterBoxAt.x, kWaterBoxAt.y) - water.transform.local_position().xy();
    auto& c = water.add<BoxCollider2D>(her_size(kWaterBox.x, kWaterBox.y), strip);
    c.is_trigger = true;
    c.set_enabled(false);  // until the towel
    water.set_active(false);
    spa.WaterDrop = water.ref();
}

// The two places on her eyes where the slices go, each showing its slice once it is there.
void add_eyes(Object& mom, Assets& art) {
    const Sprite slice = art.picture("mom/cucumber_slice");
    for (auto [name, at] :
         {std::pair{"Slice1Face", kLeftEye}, std::pair{"Slice2Face", kRightEye}}) {
        Object& eye = mom.create_child(name);
        const Vec2 p = on_her(at.x, at.y);
        eye.transform.set_local_position({p.x, p.y, 0});
        eye.transform.set_local_scale({kSliceScale, kSliceScale, 1});
        eye.add<SpriteRenderer>(slice, spa::kWaterOrder + 1).color.a = 0.0f;
        const Vec2 box = her_size(40.0f / kSliceScale, 40.0f / kSliceScale);
        eye.add<BoxCollider2D>(box).is_trigger = true;
        eye.add<SliceColl>();
    }
}

Object& add_mother(const spa::Room& room, MomSpa& spa) {
    // The bed's picture is cut out of the frame she lies in (its viewBox: corner and size).
    constexpr Vec2 kBedCorner{80, 198}, kBedSize{940, 204};
    const Vec2 bed = kBedAt + in_frame(kBedCorner + kBedSize * 0.5f, kSpaBedFrame) * 80.0f;
    room.sprite(room.root, "SpaBed", "props/spa_bed", bed, spa::kBedOrder);
    Object& mom = add_mother_on_spa_bed(room.root, "Mom", room.art, kBedAt,
                                        Canvas::kUnitsPerWorldUnit, spa::kMomOrder);
    add_water(mom, spa, room.art);
    add_bubbles(mom, spa, room.art);
    add_eyes(mom, room.art);
    return mom;
}

// SoapBuble: a puff of foam each time the soap meets a patch.
ParticleSettings soap_puff() {
    ParticleSettings s = foam();
    s.looping = false;
    s.duration = 0.6f;
    return s;
}

SoapColl& add_soap(const spa::Room& room, MomSpa& spa) {
    Object& holder = spa::add_holder(room, "SoapPlace", kSoapHome, MomSpa::kSoapParked);
    Object& soap =
        room.sprite(holder, "Soap", "props/soap", {MomSpa::kSoapParked.x, MomSpa::kSoapParked.y},
                    spa::kToolOrder, 0.8f);
    soap.add<BoxCollider2D>(Vec2{160, 110}).is_trigger = true;
    Object& hint = spa::add_hint(room, soap, {20, -100});
    spa::add_rub_hand(room, hint, kAlongHer, kAlongReach, kAlongStroke);
    Object& scrub = soap.create_child("soapColl");
    scrub.add<BoxCollider2D>(Vec2{120, 90}).is_trigger = true;
    auto& scrubbing = scrub.add<SoapColl>();
    Object& puffs = scrub.create_child("SoapBuble");
    puffs.add<ParticleSystem>(soap_puff(), std::vector<Sprite>{room.art.picture("emoji/bubbles")})
        .sorting_order = spa::kInUseOrder + 1;
    spa.Soap = soap.ref();
    return scrubbing;
}

void add_shower(const spa::Room& room, MomSpa& spa) {
    Object& holder = spa::add_holder(room, "ShowerHook", kShowerHome, MomSpa::kShowerParked);
    const Vec2 hung{MomSpa::kShowerParked.x, MomSpa::kShowerParked.y};
    constexpr float kShowerScale = 0.7f;
    room.sprite(holder, "ShowerBracket", "props/shower_holder", hung, spa::kWallOrder,
                kShowerScale);
    Object& shower =
        room.sprite(holder, "Shower", "props/shower", hung, spa::kToolOrder, kShowerScale);
    shower.add<BoxCollider2D>(Vec2{180, 300}).is_trigger = true;
    Object& hint = spa::add_hint(room, shower, {-10, -190}, 1.2f);
    spa::add_rub_hand(room, hint, kAlongHer, kAlongReach, kAlongStroke);
    Object& spraying =
        room.sprite(shower, "ShowerSpraying", "mom/shower_spraying", {0, 0}, spa::kInUseOrder);
    Object& water = spraying.create_child("ShowerWater");
    water.transform.set_local_position({-40, 60, 0});
    water.transform.set_local_rotation(-25.0f);
    water.add<ParticleSystem>(shower_water()).sorting_order = spa::kInUseOrder - 1;
    // The spray area: where the streams fall, down and to the left of the head.
    Object& spray = spraying.create_child("ShowerColl");
    spray.transform.set_local_position({-55, -75, 0});
    spray.add<BoxCollider2D>(Vec2{150, 140}).is_trigger = true;
    spray.add<ShowerColl>().WaterDrop = spa.WaterDrop;
    spraying.set_active(false);
    spa.Shower = shower.ref();
}

void add_towel(const spa::Room& room, MomSpa& spa) {
    Object& holder = spa::add_holder(room, "TowelPlace", kTowelHome, MomSpa::kTowelParked);
    Object& towel =
        room.sprite(holder, "Towel", "props/towel",
                    {MomSpa::kTowelParked.x, MomSpa::kTowelParked.y}, spa::kToolOrder, kTowelScale);
    towel.add<BoxCollider2D>(kTowelBox * (1.0f / kTowelScale)).is_trigger = true;
    towel.add<TowelCol>();
    Object& hint = spa::add_hint(room, towel, {10, -120}, 1.2f);
    spa::add_rub_hand(room, hint, kBedAt + Vec2{0.0f, -15.0f}, kWipeReach);
    room.sprite(towel, "TowelInHand", "mom/towel_held", {0, 0}, spa::kInUseOrder).set_active(false);
    spa.Towel = towel.ref();
}

// Cucumber slices on a plate, to put on her eyes whenever the player likes.
void add_slices(const spa::Room& room) {
    room.sprite(room.root, "SlicePlate", "props/plate", kPlateAt, spa::kToolOrder, 0.55f);
    int n = 0;
    for (float dx : {-28.0f, 28.0f}) {
        Object& slice =
            room.sprite(room.root, "slice" + std::to_string(++n), "mom/cucumber_slice",
                        {kPlateAt.x + dx, kPlateAt.y + 10}, spa::kToolOrder + 1, kSliceScale);
        slice.tag = "Slice";
        slice.add<BoxCollider2D>(Vec2{55, 55}).is_trigger = true;
        // A twinkle on the slice: "try me" (its hint).
        Object& glint = room.sprite(slice, "Glint" + std::to_string(n), "emoji/sparkles", {30, 30},
                                    spa::kToolOrder + 2, 0.6f);
        glint.add<BlinkEffect>();
        slice.add<MomSpaDrag>();
    }
}

}  // namespace

void mom_spa_content(Scene& s) {
    auto& spa = s.create("MomSpaController").add<MomSpa>();
    static_cast<Feedback&>(spa) = add_feedback_pool(s);
    for (const char* line : {"mom_feels_nice", "mom_so_relaxing", "mom_thank_you"})
        spa.MomExp.push_back(spa::add_sound(s, line, std::string("voice/") + line));
    spa::add_sound(s, "Soapsound", "sounds/soap_squeak");
    spa::add_sound(s, "ShowerSound", "sounds/shower_spray", true);
    spa::add_sound(s, "TowelSound", "sounds/towel_rub");

    const spa::Room room = spa::add_spa_room(s);
    Object& mom = add_mother(room, spa);
    add_patches(mom, add_soap(room, spa), room.art);
    add_shower(room, spa);
    add_towel(room, spa);
    add_slices(room);

    MiniGameHud hud = add_mini_game_hud(s, spa, spa::kHudOrder);
    const spa::StepBar bar = spa::add_step_bar(room, hud.canvas, "emoji/sparkles");
    spa.BarBg = bar.frame;
    spa.Bar = bar.fill;
}

}  // namespace nestling
