#pragma once
// The mother, as every scene shows her: her pictures (characters/...) with their blink frames,
// and an Animator holding the states the scenes play on her, as keyframe clips.
//
//   seated, expecting   "MomIdle"       breathing, blinking
//                       "MomTemIdle"    holding still with the thermometer, slow blinks
//                       "MomyMenuIdle"  happy: a bounce in her chair and quick blinks
//   in bed, expecting   "MomInBedIdle"  resting, blinking
//   in bed, with baby   "Momwithbaby"   mother and newborn blink, hearts rise over them
//   standing            "MomCashIdle"   a cheerful sway from her feet, breathing, blinking
//
// Each builder makes a root of the scene and returns the object that carries the Animator (the
// object a scene's controller plays states on); it takes the picture's world scale and sorting
// order, and the blink frames draw one order above.
#include <string>

#include "platform/core/math.h"
#include "platform/fx/animation_clip.h"

namespace nestling {

class Assets;
class Object;
class Scene;

// The clips, for scenes that put them on a mother of their own.
Clip mom_idle_clip();
Clip mom_thermometer_clip();
Clip mom_happy_clip();
Clip mom_in_bed_clip();
Clip mom_with_baby_clip();
Clip mom_cash_clip();

// Seated on her chair. `feet` is the world point between her shoes, about which she breathes
// and bounces. The picture is the child "Body", its blink frame "Blink".
Object& add_seated_mother(Scene& scene, const std::string& name, Vec2 feet, float scale,
                          int order);

// Standing, after the birth, her feet at `feet` (the point she sways about). The picture is
// the child "Body", its blink frame "Blink".
Object& add_standing_mother(Scene& scene, const std::string& name, Vec2 feet, float scale,
                            int order);

// Lying in the hospital bed, drawn over props/bed at the same place and scale.
Object& add_mother_in_bed(Scene& scene, const std::string& name, Vec2 at, float scale,
                          int order);

// Sitting up in the bed with her newborn in her arms, drawn over props/bed likewise.
Object& add_mother_with_baby(Scene& scene, const std::string& name, Vec2 at, float scale,
                             int order);

}  // namespace nestling
