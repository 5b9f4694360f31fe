#pragma once
// The mother's face close up for her make-up (characters/mom_makeover_face, in the drawing
// units of the salon pictures), an interface picture with a layer for each kind of make-up,
// each over the part of her face it fits (the make-up is drawn to those places). Her own irises,
// lips and closed lids show until make-up replaces them; the brows always show; the other
// layers are hidden until chosen. Her state "MomMakeOverIdle": breathing, blinking now and
// then (the child "Lids", her closed eyes, shown for a moment).
#include <string>

#include "platform/core/math.h"

namespace nestling {

class Assets;
class Object;

struct MotherFace {
    Object& face;                            // its Animator starts in "MomMakeOverIdle"
    Object& blush;                           // "Blush"
    Object &old_iris_left, &old_iris_right;  // "OldLense1", "OldLense2": her own irises
    Object &lens_left, &lens_right;          // "Lense1", "Lense2"
    Object& eye_shadow;                      // "Eyeshade": over her open eyes' lids
    Object& brows;                           // "EyeBrow": shown, with her own brows
    Object &old_lips, &lipstick;             // "OldLipstick": her own lips; "LipSticks"
    Object& earrings;                        // "Earings"
    Object& necklace;                        // "Neclace"
    Object& old_closed_eyes;                 // "OldCloseEye": bare closed lids, in "Lids"
    Object& closed_eyes_shaded;              // "CloseEyeShade": closed lids with shadow, in "Lids"
};

// The face as a child of `parent`, centred at `at`, at `scale` canvas units to one unit of its
// 300 x 360 drawing.
MotherFace add_mother_face(Object& parent, const std::string& name, Assets& art, Vec2 at,
                           float scale);

}  // namespace nestling
