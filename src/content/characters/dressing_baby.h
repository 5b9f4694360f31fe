#pragma once
// The baby as the wardrobe dresses it (characters/baby_dressing: sitting face on in its nappy,
// the bath baby's face), an interface picture with a slot for each piece it can wear, each an
// empty image over the part of the baby it fits (the pieces are drawn to those places), hidden
// until a piece is put on. Its states:
//
//   "BabyDressUpIdel"   breathing, blinking now and then
//   "BabyDressUpHappy"  three happy bounces, then idle again
#include <string>

#include "platform/core/math.h"

namespace nestling {

class Assets;
class Object;

struct DressingBaby {
    Object& baby;  // its Animator starts in "BabyDressUpIdel"
    // The slots, drawn in this order.
    Object& dress;    // "Dress": a onesie over the body
    Object& bib;      // "Bib": under the chin
    Object& shoes;    // "Shoes": a pair on the feet
    Object& soother;  // "Soother": on the mouth
    Object& glasses;  // "Glasses": over the eyes
    Object& hat;      // "Hat": on the head
    Object& toy;      // "Toy": in the right hand
};

// The baby as a child of `parent`, centred at `at`, at `scale` canvas units to one unit of its
// 400 x 500 drawing.
DressingBaby add_dressing_baby(Object& parent, const std::string& name, Assets& art, Vec2 at,
                               float scale);

}  // namespace nestling
