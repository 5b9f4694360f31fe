// The bathing baby: its picture with a blink frame, four animation states, and the overlays of
// the same size that the steps work on. The dirt is seen inside the foam patches' masks and the
// foam outside them, so every patch the soap switches off turns dirt into foam there; hiding
// "soapmask" at the end of the soap step leaves foam everywhere.
#include <initializer_list>
#include <string>
#include <vector>

#include "content/baby/bath_builders.h"
#include "platform/core/object.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/baby/baby_bath.h"

namespace nestling::bath {
namespace {

// The foam patches lie on a grid over the baby's visible skin (baby-local canvas units): row r
// has its centres at y = kPatchTop - r * kPatchStep, x = kPatchLeft + c * kPatchStep for each
// column c listed. The face and what the tub hides have none. 38 in all.
constexpr float kPatchStep = 40.8f;
constexpr float kPatchLeft = -166.0f;
constexpr float kPatchTop = 179.6f;
const std::vector<std::vector<int>> kPatchColumns = {
    {4},
    {3, 4, 5, 6},
    {1, 2, 3, 4, 5, 6, 7},
    {1, 2, 3, 4, 5, 6, 7, 8},
    {1, 2, 3, 5, 6, 7},
    {1, 2, 3, 4, 5, 6, 7},
    {2, 3, 4, 5, 6},
};

// The drops overlay's trigger: a narrow strip down the baby's middle, so that each stroke of a
// rub across the baby (the shower's and the towel's, see kRub) goes in and out of it once.
constexpr Vec2 kDropsBox{2.0f * kRubContact, 220.0f};
constexpr Vec2 kDropsBoxAt{0.0f, 40.0f};

void add_clips(Object& baby) {
    const Track blinking = blink("BabyBlink", 0.16f, 2.6f);  // eyes shut for a moment
    auto& a = baby.add<Animator>();
    // Itchy and fussing while the germs are on it.
    a.add_state("babygerms", Clip{.tracks = {blinking, wiggle(3.0f, 1.1f)}});
    // Giggling under the soap.
    a.add_state("babysoap", Clip{.tracks = {blinking, squash({1.03f, 0.97f}, 0.45f)}});
    // Splashing with joy.
    a.add_state("babyshower",
                Clip{.tracks = {blinking, squash({0.97f, 1.03f}, 0.5f), wiggle(2.0f, 1.0f)}});
    // Calm and content, breathing slowly.
    a.add_state("babydile", Clip{.tracks = {blinking, squash({1.015f, 1.015f}, 2.4f)}});
}

Object& overlay(const Builder& b, Object& baby, const std::string& name, const std::string& path,
                int order, MaskInteraction masked) {
    Object& o = b.sprite(baby, name, path, {0, 0}, order);
    o.get<SpriteRenderer>()->mask_interaction = masked;
    return o;
}

void add_patches(const Builder& b, Object& baby) {
    Object& soapmask = baby.create_child("soapmask");
    b.bath.soapmask = soapmask.ref();
    const Sprite shape = b.picture("bath/foam_patch");
    int n = 0;
    for (std::size_t row = 0; row < kPatchColumns.size(); ++row) {
        for (int column : kPatchColumns[row]) {
            Object& patch = soapmask.create_child("FoamPatch" + std::to_string(++n));
            patch.tag = "Soap";
            patch.transform.set_local_position(
                {kPatchLeft + kPatchStep * static_cast<float>(column),
                 kPatchTop - kPatchStep * static_cast<float>(row), 0});
            patch.add<SpriteMask>(shape);
            patch.add<BoxCollider2D>(Vec2{kPatchStep, kPatchStep}).is_trigger = true;
        }
    }
}

// Where the magnifier finds germs: the baby's two sides, where it snaps to a fixed place, and
// the face and tummy between them, where it stays put. Together they span the baby, so wherever
// a child brings the magnifier over it, it finds the germs.
void add_suit_areas(Object& baby) {
    struct Area {
        const char* name;
        Vec2 at;
        Vec2 size;
    };
    for (const Area& a :
         {Area{"rightbtn", {120, 10}, {90, 130}}, Area{"leftbtn", {-120, 10}, {90, 130}},
          Area{"middlebtn", {0, 40}, {150, 240}}}) {
        Object& o = baby.create_child(a.name);
        o.tag = "suit";
        o.transform.set_local_position({a.at.x, a.at.y, 0});
        o.add<BoxCollider3D>(Vec3{a.size.x, a.size.y, 200.0f}).is_trigger = true;
    }
}

}  // namespace

Object& add_baby(const Builder& b, Object& room) {
    b.sprite(room, "TubBack", "props/tub_back", kTubAt, kTubBackOrder);
    Object& baby = b.sprite(room, "Baby", "characters/baby_bath", kBabyAt, kBabyOrder);
    b.bath.Baby = baby.ref();
    Object& eyes =
        b.sprite(baby, "BabyBlink", "characters/baby_bath_blink", {0, 0}, kBabyOrder + 1);
    eyes.set_active(false);
    add_clips(baby);

    overlay(b, baby, "Dirt", "characters/baby_dirt", kBabyOrder + 2,
            MaskInteraction::VisibleInsideMask);
    Object& foam = overlay(b, baby, "Foam", "characters/baby_foam", kBabyOrder + 3,
                           MaskInteraction::VisibleOutsideMask);
    // A cap of bubbles on the head, small enough for the patches there to hide it.
    Object& bubbles = b.sprite(foam, "FoamBubbles", "emoji/bubbles", {0, 150}, kBabyOrder + 4);
    bubbles.transform.set_local_scale({0.5f, 0.5f, 1});
    bubbles.get<SpriteRenderer>()->mask_interaction = MaskInteraction::VisibleOutsideMask;

    Object& drops = b.sprite(baby, "Drops", "characters/baby_drops", {0, 0}, kBabyOrder + 5);
    drops.tag = "Shower";
    drops.get<SpriteRenderer>()->color.a = 0.0f;  // dry until the shower
    drops.add<BoxCollider2D>(kDropsBox, kDropsBoxAt).is_trigger = true;
    Object& shine = b.sprite(drops, "WetShine", "bath/wet_shine", {95, 150}, kBabyOrder + 6);
    shine.get<SpriteRenderer>()->color.a = 0.0f;
    b.bath.Drops = drops.ref();

    add_patches(b, baby);
    add_suit_areas(baby);
    b.sprite(room, "TubFront", "props/tub_front", kTubAt, kTubFrontOrder);
    return foam;
}

}  // namespace nestling::bath
