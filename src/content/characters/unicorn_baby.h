#pragma once
// The baby in its unicorn suit (characters/baby_unicorn: white hood with a golden horn, lilac
// onesie), sitting up, as an interface picture. Its overlays share its frame: the open eyes
// "BabyEyesOld", the shut eyes "BabyEyesclose" (their image off until a scene closes them), a
// blink, and a chewing and a sucking mouth. Its states:
//
//   "UnicornHappy"     bouncing softly, blinking now and then
//   "UnicornEating"    munching, cheeks puffed
//   "UnicornDrinking"  sucking, rocking gently
#include <string>

#include "platform/core/math.h"

namespace nestling {

class Assets;
class Object;

struct UnicornBaby {
    Object& baby;       // its Animator starts in "UnicornHappy"
    Object& eyes_open;  // "BabyEyesOld"
    Object& eyes_shut;  // "BabyEyesclose"
};

// The baby as a child of `parent`, centred at `at`, `height` canvas units tall.
UnicornBaby add_unicorn_baby(Object& parent, const std::string& name, Assets& art, Vec2 at,
                             float height);

}  // namespace nestling
