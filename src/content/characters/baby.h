#pragma once
// The newborn swaddled in its blue blanket (characters/baby_swaddled, and the same with its
// crying face), with the states scenes play on it as keyframe clips:
//
//   "BabySleep"  calm, breathing softly
//   "BabyCry"    the crying face, shaken by sobs
#include <string>

#include "platform/core/math.h"
#include "platform/fx/animation_clip.h"

namespace nestling {

class Assets;
class Object;

Clip baby_sleep_clip();
Clip baby_cry_clip(Assets& art);

// The baby as a child of `parent` at a local point and scale; its Animator starts in
// `state`.
Object& add_swaddled_baby(Object& parent, const std::string& name, Assets& art, Vec2 at,
                          float scale, int order, const std::string& state = "BabySleep");

}  // namespace nestling
