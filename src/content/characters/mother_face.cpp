/*
 * Builds the close-up face as a base picture with a stack of make-up layers, each placed from a
 * box in the salon drawing's units. Bare features and their made-up versions share a box, so the
 * caller replaces one by hiding it and showing the other through the returned references. The
 * closed eyes are grouped under one child that the looping clip switches on for a blink.
 */
#include "content/characters/mother_face.h"

#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/animation_clip.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The drawing's frame is x 130..430, y 60..420 of the salon pictures' units.
constexpr Vec2 kCentre{280.0f, 240.0f};

// A part of the face (x, y, w, h, in the drawing's units, y down), where a layer's picture's
// viewBox is.
struct Box {
    float x, y, w, h;
};
constexpr Box kFrame{130, 60, 300, 360};
constexpr Box kCheeks{196, 226, 168, 40};
// Same corner and width as the closed eyes but 30 high, not 50: over open eyes the shadow covers
// only the upper lids.
constexpr Box kUpperLids{218, 180, 124, 30};
constexpr Box kClosedEyes{218, 180, 124, 50};
constexpr Box kBrows{216, 158, 128, 28};
constexpr Box kLips{252, 252, 56, 30};
// The irises' centres, x 244 and 316, lie 36 to either side of the face's midline at 280.
constexpr Box kIrisLeft{228, 188, 32, 40};
constexpr Box kIrisRight{300, 188, 32, 40};
constexpr Box kEars{172, 222, 216, 60};
constexpr Box kNeck{220, 336, 120, 76};

}  // namespace

MotherFace add_mother_face(Object& parent, const std::string& name, Assets& art, Vec2 at,
                           float scale) {
    // Offset from the face's centre, with y turned upwards: at scale 1 the left iris, centred on
    // (244, 208), lands at (-36, 32).
    auto centre = [&](Box b) {
        return Vec2{(b.x + b.w / 2 - kCentre.x) * scale, (kCentre.y - (b.y + b.h / 2)) * scale};
    };
    auto size = [&](Box b) { return Vec2{b.w * scale, b.h * scale}; };
    Object& face = ui::decor(parent, name, at, size(kFrame), kWhite,
                             art.picture("characters/mom_makeover_face"));
    auto layer = [&](Object& on, const char* layer_name, Box box, const char* picture,
                     bool shown) -> Object& {
        Object& o = ui::decor(on, layer_name, centre(box), size(box), kWhite,
                              picture ? art.picture(picture) : Sprite{});
        o.set_active(shown);
        return o;
    };
    Object& blush = layer(face, "Blush", kCheeks, nullptr, false);
    Object& old_left = layer(face, "OldLense1", kIrisLeft, "makeover/iris_bare", true);
    Object& old_right = layer(face, "OldLense2", kIrisRight, "makeover/iris_bare", true);
    Object& lens_left = layer(face, "Lense1", kIrisLeft, nullptr, false);
    Object& lens_right = layer(face, "Lense2", kIrisRight, nullptr, false);
    Object& shadow = layer(face, "Eyeshade", kUpperLids, nullptr, false);
    Object& brows = layer(face, "EyeBrow", kBrows, "makeover/brows1", true);
    Object& old_lips = layer(face, "OldLipstick", kLips, "makeover/lips_bare", true);
    Object& lipstick = layer(face, "LipSticks", kLips, nullptr, false);
    Object& earrings = layer(face, "Earings", kEars, nullptr, false);
    Object& necklace = layer(face, "Neclace", kNeck, nullptr, false);
    // Her closed eyes, shown by the blink: bare until the first eye shadow.
    Object& lids = face.create_child("Lids");
    // The group has the face's size and no offset of its own, so boxes measured from the face's
    // centre also fit layers placed on it.
    lids.transform.set_rect(size(kFrame));
    // The blink switches only the parent "Lids"; the active flags of these two decide which lids
    // it reveals. Choosing an eye shadow means swapping the flags here, with no change to the
    // clip.
    Object& bare_lids = layer(lids, "OldCloseEye", kClosedEyes, "makeover/lids_bare", true);
    Object& shaded_lids = layer(lids, "CloseEyeShade", kClosedEyes, nullptr, false);
    lids.set_active(false);

    auto& a = face.add<Animator>();
    const Track blinking{TrackChannel::Visible,
                         {{0.0f, {0.0f, 0.0f}}, {3.0f, {1.0f, 0.0f}}, {3.16f, {0.0f, 0.0f}}},
                         KeyEase::Step,
                         "Lids",
                         {}};
    // The breath matches the blink's 3.16 s, in which the lids show from 3.0 s to the end.
    a.add_state("MomMakeOverIdle", Clip{.tracks = {blinking, squash({1.01f, 0.99f}, 3.16f)}});
    // Positional, in the field order of MotherFace. All fourteen are Object references, so a
    // swapped pair would compile and dress the wrong layer.
    return {face,  blush,    old_left, old_right, lens_left, lens_right, shadow,
            brows, old_lips, lipstick, earrings,  necklace,  bare_lids,  shaded_lids};
}

}  // namespace nestling
