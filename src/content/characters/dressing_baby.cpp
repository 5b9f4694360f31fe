/*
 * Builds the baby picture with a hidden blink overlay and hidden, empty clothing slots as its
 * children, all sized by one scale, then gives it an Animator. The idle clip reaches the overlay
 * by its child name, so the two must agree. The caller gets references to the baby and its slots
 * and is left to fill and show them.
 */
#include "content/characters/dressing_baby.h"

#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A slot's centre and size in the drawing's units (y down, as drawn).
struct Slot {
    const char* name;
    Vec2 centre, size;
};

void add_states(Object& baby) {
    auto& a = baby.add<Animator>();
    // Eyes open for most of the breath, shut a moment at its end.
    const Track blinking{TrackChannel::Visible,
                         {{0.0f, {0.0f, 0.0f}}, {2.7f, {1.0f, 0.0f}}, {2.88f, {0.0f, 0.0f}}},
                         KeyEase::Step,
                         "BabyBlink",
                         {}};
    // The breath takes 2.88 s, the time of the last blink key, so the loop cuts neither short.
    a.add_state("BabyDressUpIdel", Clip{.tracks = {blinking, squash({1.015f, 0.985f}, 2.88f)}});
    // Bounce and wiggle both make three passes of 0.4 s, so they end together after 1.2 s.
    a.add_state("BabyDressUpHappy",
                Clip{.tracks = {repeat(bob(14.0f, 0.4f), 3), repeat(wiggle(3.0f, 0.4f), 3)},
                     .loop = false});
    a.add_transition({"BabyDressUpHappy", "", "BabyDressUpIdel"});
    a.default_state = "BabyDressUpIdel";
}

}  // namespace

DressingBaby add_dressing_baby(Object& parent, const std::string& name, Assets& art, Vec2 at,
                               float scale) {
    const Vec2 frame{400.0f * scale, 500.0f * scale};
    Object& baby =
        ui::decor(parent, name, at, frame, kWhite, art.picture("characters/baby_dressing"));
    ui::decor(baby, "BabyBlink", {0, 0}, frame, kWhite,
              art.picture("characters/baby_dressing_blink"))
        .set_active(false);
    // Slots are given from the drawing's top left with y down, while children are placed from the
    // picture's centre with y up. At scale 1 the toy's centre (318, 352) becomes (118, -102).
    auto slot = [&](Slot s) -> Object& {
        Object& o =
            ui::decor(baby, s.name, {(s.centre.x - 200.0f) * scale, (250.0f - s.centre.y) * scale},
                      s.size * scale, kWhite);
        o.get<Image>()->preserve_aspect = true;
        o.set_active(false);
        return o;
    };
    Object& dress = slot({"Dress", {200, 347}, {260, 230}});
    Object& bib = slot({"Bib", {200, 296}, {150, 120}});
    Object& shoes = slot({"Shoes", {200, 471}, {260, 70}});
    Object& soother = slot({"Soother", {200, 212}, {80, 70}});
    Object& glasses = slot({"Glasses", {200, 154}, {220, 80}});
    Object& hat = slot({"Hat", {200, 71}, {240, 130}});
    Object& toy = slot({"Toy", {318, 352}, {120, 120}});
    add_states(baby);
    return {baby, dress, bib, shoes, soother, glasses, hat, toy};
}

}  // namespace nestling
