/*
 * Makes the mother in her various poses: each builder creates an object, hangs pictures on it with
 * fixed child names, and adds an Animator whose states are clips from the functions above the
 * builders. Clips find eyelids and hearts by those child names, so a clip that blinks needs a
 * child "Blink" on the object that plays it. Position and scale sit on the object carrying the
 * Animator, and the pictures follow as its children or on it directly.
 */
#include "content/characters/mother.h"

#include <utility>

#include "content/common/cutout.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/render/sprite_renderer.h"

namespace nestling {
namespace {

// The eyes, open but for `shut` seconds from `at` in every pass of a clip `period` long: the
// blink frame `target` shows while they are shut.
Track eyes_shut(std::string target, float at, float shut, float period) {
    // The last key changes nothing on screen; it stretches the track to the full period so that
    // the blink comes once per pass. With at 2.3, shut 0.14 and period 3.6 the lids show from 2.3
    // to 2.44 s, then stay hidden until 3.6. Keep `at` + `shut` within `period`, or the keys fall
    // out of time order.
    return {TrackChannel::Visible,
            {{0.0f, {0, 0}}, {at, {1, 0}}, {at + shut, {0, 0}}, {period, {0, 0}}},
            KeyEase::Step,
            std::move(target),
            {}};
}

// Where the seated picture's shoes rest, above its centre: the point she breathes about.
constexpr float kSeatedFeet = 2.05f;
// The standing picture's centre above the soles of her shoes.
constexpr float kStandingFeet = 2.4f;

Object& picture(Object& parent, const std::string& name, Assets& art, const char* path, Vec2 at,
                int order, bool shown = true) {
    Object& o = parent.create_child(name);
    // The offset is local, so the parent's scale multiplies it along with the picture.
    o.transform.set_local_position({at.x, at.y, 0});
    o.add<SpriteRenderer>(art.picture(path), order);
    o.set_active(shown);
    return o;
}

Object& root(Scene& scene, const std::string& name, Vec2 at, float scale) {
    Object& o = scene.create(name);
    // World position, with the scale set here once for all the pictures below; callers pass child
    // offsets unscaled.
    o.transform.set_position({at.x, at.y, 0});
    o.transform.set_local_scale({scale, scale, 1});
    return o;
}

Assets& assets_of(Scene& scene) { return scene.engine().services().assets(); }

// A picture of her in the bed, drawn over props/bed, with her eyelids as the child "Blink".
Object& in_bed(Scene& scene, const std::string& name, const char* body, const char* eyelids,
               Vec2 at, float scale, int order) {
    Assets& art = assets_of(scene);
    Object& mom = root(scene, name, at, scale);
    // The body is drawn by the root itself, not by a child "Body" as in the seated and standing
    // builders. The eyelids sit at offset zero, so their picture must share the body's centre.
    mom.add<SpriteRenderer>(art.picture(body), order);
    picture(mom, "Blink", art, eyelids, {}, order + 1, false);
    return mom;
}

}  // namespace

Clip mom_idle_clip() {
    // Breath and blink share the 3.6 s period; if one is changed the other has to follow for the
    // loop to stay whole.
    return {.tracks = {squash({1.0f, 1.015f}, 3.6f), eyes_shut("Blink", 2.3f, 0.14f, 3.6f)}};
}

Clip mom_thermometer_clip() {
    // Keeping still so the thermometer stays in: barely breathing, long slow blinks.
    return {.tracks = {squash({1.0f, 1.008f}, 4.0f), eyes_shut("Blink", 1.4f, 0.35f, 4.0f)}};
}

Clip mom_happy_clip() {
    // A happy hop in her chair, a rest, another hop.
    return {.tracks = {bob(0.15f, 0.6f), squash({1.04f, 0.96f}, 0.6f),
                       eyes_shut("Blink", 0.85f, 0.12f, 1.2f)},
            .length = 1.2f};
}

Clip mom_eating_clip() {
    // Quick little chews, eyes shut with the taste, for as long as the bite lasts.
    return {.tracks = {squash({1.03f, 0.97f}, 0.3f), eyes_shut("Blink", 0.0f, 0.5f, 0.6f)}};
}

Clip mom_drinking_clip() {
    // A slow lean into the glass, eyes closed.
    return {.tracks = {squash({0.99f, 1.02f}, 1.0f), eyes_shut("Blink", 0.0f, 0.9f, 1.0f)}};
}

Clip mom_in_bed_clip() { return {.tracks = {eyes_shut("Blink", 2.5f, 0.15f, 3.4f)}}; }

Clip mom_with_baby_clip() {
    // The hearts fade in by 0.5 s, hold until 2.2 and are gone at 3.0, when their 0.8 rise also
    // ends. Their jump back to the start of the rise therefore happens while they are transparent.
    Track hearts_alpha{TrackChannel::Alpha,
                       {{0.0f, {0, 0}}, {0.5f, {1, 0}}, {2.2f, {1, 0}}, {3.0f, {0, 0}}},
                       KeyEase::Linear,
                       "Hearts",
                       {}};
    // The two blinks are kept apart: the baby's eyes are shut from 0.4 to 1.0 s, the mother's from
    // 1.8 to 1.95 s.
    return {.tracks = {eyes_shut("Blink", 1.8f, 0.15f, 3.0f),
                       eyes_shut("BabyBlink", 0.4f, 0.6f, 3.0f),  // sleepy
                       move_by({0.0f, 0.8f}, 3.0f, "Hearts"), std::move(hearts_alpha)}};
}

Clip mom_cash_clip() {
    // Waiting for the notes to fall: swaying gently from side to side, humming along.
    return {.tracks = {wiggle(2.5f, 2.4f), squash({1.0f, 1.012f}, 1.2f),
                       eyes_shut("Blink", 1.7f, 0.14f, 2.4f)}};
}

// There is no blink track because the builder for the spa bed adds no "Blink" child; her eyes are
// closed in the picture.
Clip mom_spa_relax_clip() { return {.tracks = {squash({1.0f, 1.012f}, 4.4f)}}; }

Clip mom_salon_idle_clip() {
    return {.tracks = {squash({1.0f, 1.01f}, 3.6f), eyes_shut("Blink", 2.6f, 0.14f, 3.6f)}};
}

Clip mom_hair_spa_clip() {
    // Both keys show the lids, so they stay shut for the whole clip; the second key only gives the
    // track the 1.6 s of the bob.
    Track shut{TrackChannel::Visible, {{0.0f, {1, 0}}, {1.6f, {1, 0}}}, KeyEase::Step, "Blink", {}};
    return {.tracks = {std::move(shut), bob(0.05f, 1.6f)}};
}

Clip mom_happy_hop_clip() {
    // A hop, then she sits still for the next step, blinking, and hops again now and then.
    constexpr float kHop = 0.12f, kCycle = 3.5f;
    // She rises 0.12 by 0.25 s and lands at 0.5 s. The equal key at 3.5 s holds her down for the
    // remaining 3 s, and the blink at 2.2 s falls in that rest.
    Track hop{TrackChannel::Offset,
              {{0.0f, {0, 0}}, {0.25f, {0, kHop}}, {0.5f, {0, 0}}, {kCycle, {0, 0}}},
              KeyEase::Smooth,
              "",
              {}};
    return {.tracks = {std::move(hop), eyes_shut("Blink", 2.2f, 0.14f, kCycle)}};
}

Clip mom_delighted_clip() {
    // Bob and squash run twice, 2 x 0.45 s, in the 0.9 s of the blink track, so all three meet at
    // the loop point.
    return {.tracks = {bob(0.16f, 0.45f), squash({1.03f, 0.97f}, 0.45f),
                       eyes_shut("Blink", 0.6f, 0.12f, 0.9f)}};
}

Object& add_seated_mother(Scene& scene, const std::string& name, Vec2 feet, float scale,
                          int order) {
    Assets& art = assets_of(scene);
    // The root stands at her feet and the pictures are lifted above it, so scaling and squashing
    // work about the shoes and leave them on the ground. At scale 2 the picture's centre is 4.1
    // world units above `feet`.
    Object& mom = root(scene, name, feet, scale);
    picture(mom, "Body", art, "characters/mom_pregnant_seated", {0, kSeatedFeet}, order);
    picture(mom, "Blink", art, "characters/mom_pregnant_seated_blink", {0, kSeatedFeet}, order + 1,
            false);
    auto& animator = mom.add<Animator>();
    // Scenes play these states by name, so the strings are part of the interface. Each of the five
    // clips drives "Blink", so a change of state during a blink leaves no lids stuck shut.
    animator.add_state("MomIdle", mom_idle_clip());
    animator.add_state("MomTemIdle", mom_thermometer_clip());
    animator.add_state("MomyMenuIdle", mom_happy_clip());
    animator.add_state("MomEating", mom_eating_clip());
    animator.add_state("MomDrinkMilk", mom_drinking_clip());
    return mom;
}

Object& add_standing_mother(Scene& scene, const std::string& name, Vec2 feet, float scale,
                            int order) {
    Assets& art = assets_of(scene);
    Object& mom = root(scene, name, feet, scale);
    // The same arrangement as the seated mother, with the centre 2.4 above the soles, so the
    // wiggle of the clip swings her about her feet.
    picture(mom, "Body", art, "characters/mom_standing", {0, kStandingFeet}, order);
    picture(mom, "Blink", art, "characters/mom_standing_blink", {0, kStandingFeet}, order + 1,
            false);
    mom.add<Animator>().add_state("MomCashIdle", mom_cash_clip());
    return mom;
}

Object& add_mother_in_bed(Scene& scene, const std::string& name, Vec2 at, float scale, int order) {
    Object& mom = in_bed(scene, name, "characters/mom_in_bed", "characters/mom_in_bed_eyelids", at,
                         scale, order);
    mom.add<Animator>().add_state("MomInBedIdle", mom_in_bed_clip());
    return mom;
}

Object& add_mother_with_baby(Scene& scene, const std::string& name, Vec2 at, float scale,
                             int order) {
    Assets& art = assets_of(scene);
    Object& mom = in_bed(scene, name, "characters/mom_with_baby",
                         "characters/mom_with_baby_eyelids", at, scale, order);
    // The baby's lids are a picture of their own, so the clip can time them apart from the
    // mother's. They share her lids' order, and the hearts go one above, so this mother takes
    // `order` to `order` + 2.
    picture(mom, "BabyBlink", art, "characters/mom_with_baby_baby_eyelids", {}, order + 1, false);
    // Over the two faces (the picture's px (200, 60)).
    Object& hearts = picture(mom, "Hearts", art, "emoji/heart", {-1.8f, 1.5f}, order + 2);
    hearts.transform.set_local_scale({0.6f, 0.6f, 1});
    // Starts transparent, matching the first key of the clip's alpha track, so the hearts do not
    // flash up before the clip runs.
    hearts.get<SpriteRenderer>()->color.a = 0.0f;
    mom.add<Animator>().add_state("Momwithbaby", mom_with_baby_clip());
    return mom;
}

Object& add_mother_on_spa_bed(Object& parent, const std::string& name, Assets& art, Vec2 at,
                              float scale, int order) {
    Object& mom = parent.create_child(name);
    // Unlike the scene roots above, this one is placed and scaled relative to `parent`, so it
    // moves with it.
    mom.transform.set_local_position({at.x, at.y, 0});
    mom.transform.set_local_scale({scale, scale, 1});
    constexpr Cutout kLying{"characters/mom_spa_lying", {100, 30}, {912, 240}};
    add_cutout(mom, "Body", art, kLying, kSpaBedFrame, order);
    mom.add<Animator>().add_state("MomSpaRelax", mom_spa_relax_clip());
    return mom;
}

Object& add_mother_at_the_salon(Object& parent, const std::string& name, Assets& art, Vec2 at,
                                float scale, int order) {
    Object& mom = parent.create_child(name);
    mom.transform.set_local_position({at.x, at.y, 0});
    mom.transform.set_local_scale({scale, scale, 1});
    constexpr Cutout kSeated{"characters/mom_salon_seated", {55, 90}, {452, 612}};
    constexpr Cutout kEyelids{"characters/mom_salon_seated_eyelids", {220, 180}, {120, 56}};
    constexpr Cutout kPlainHair{"characters/mom_hair_plain", {150, 70}, {252, 312}};
    constexpr Cutout kStyledHair{"characters/mom_hair_styled", {124, 60}, {280, 352}};
    add_cutout(mom, "Body", art, kSeated, kSalonFrame, order);
    add_cutout(mom, "Blink", art, kEyelids, kSalonFrame, order + 1).set_active(false);
    // The three hair children share one order and one place on her head, so only one should be
    // active at a time. Her plain hair starts shown; the scene swaps it by activating another and
    // hiding this one.
    add_cutout(mom, "OldHair", art, kPlainHair, kSalonFrame, order + 2);
    add_cutout(mom, "HairLeft", art, kStyledHair, kSalonFrame, order + 2).set_active(false);
    // The same hair, swept the other way.
    add_cutout(mom, "HairRight", art, kStyledHair, kSalonFrame, order + 2, true).set_active(false);
    auto& animator = mom.add<Animator>();
    // "MomHairSpa" holds the lids shown throughout. The other three clips each have their own
    // "Blink" track, which opens her eyes again after it.
    animator.add_state("MomSalonIdle", mom_salon_idle_clip());
    animator.add_state("MomHairSpa", mom_hair_spa_clip());
    animator.add_state("MomHappy2", mom_happy_hop_clip());
    animator.add_state("MomHappy", mom_delighted_clip());
    return mom;
}

}  // namespace nestling
