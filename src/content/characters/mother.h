#pragma once
// The mother, as every scene shows her: her pictures (characters/...) with their blink frames,
// and an Animator holding the states the scenes play on her, as keyframe clips.
//
//   seated, expecting   "MomIdle"       breathing, blinking
//                       "MomTemIdle"    holding still with the thermometer, slow blinks
//                       "MomyMenuIdle"  happy: a bounce in her chair and quick blinks
//                       "MomEating"     chewing happily, eyes shut with the taste
//                       "MomDrinkMilk"  sipping: leaning in a little, eyes closed
//   in bed, expecting   "MomInBedIdle"  resting, blinking
//   in bed, with baby   "Momwithbaby"   mother and newborn blink, hearts rise over them
//   standing            "MomCashIdle"   a cheerful sway from her feet, breathing, blinking
//   on the spa bed      "MomSpaRelax"   lying in her towel, eyes closed, breathing slowly
//   at the hair salon   "MomSalonIdle"  seated in her cape, breathing, blinking
//                       "MomHairSpa"    eyes shut with pleasure, swaying (her hair washed)
//                       "MomHappy2"     a happy hop
//                       "MomHappy"      delighted: hops, a wiggle and quick blinks
//
// The main menu shows her walking behind the pram, expecting, in her going-out dress: the same
// head, hair and skin as every picture here, drawn for the menu's interface layer:
inline constexpr const char* kMomWalking = "characters/mom_pregnant_walking";
inline constexpr const char* kMomWalkingBlink = "characters/mom_pregnant_walking_blink";

// Each builder makes a root of the scene (or, where it takes a parent, a child of it) and
// returns the object that carries the Animator (the object a scene's controller plays states
// on); it takes the picture's world scale and sorting order, and the blink frames draw one
// order above.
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
Clip mom_eating_clip();
Clip mom_drinking_clip();
Clip mom_in_bed_clip();
Clip mom_with_baby_clip();
Clip mom_cash_clip();
Clip mom_spa_relax_clip();
Clip mom_salon_idle_clip();
Clip mom_hair_spa_clip();
Clip mom_happy_hop_clip();
Clip mom_delighted_clip();

// Seated on her chair. `feet` is the world point between her shoes, about which she breathes
// and bounces. The picture is the child "Body", its blink frame "Blink".
Object& add_seated_mother(Scene& scene, const std::string& name, Vec2 feet, float scale, int order);

// Standing, after the birth, her feet at `feet` (the point she sways about). The picture is
// the child "Body", its blink frame "Blink".
Object& add_standing_mother(Scene& scene, const std::string& name, Vec2 feet, float scale,
                            int order);

// Lying in the hospital bed, drawn over props/bed at the same place and scale.
Object& add_mother_in_bed(Scene& scene, const std::string& name, Vec2 at, float scale, int order);

// Sitting up in the bed with her newborn in her arms, drawn over props/bed likewise.
Object& add_mother_with_baby(Scene& scene, const std::string& name, Vec2 at, float scale,
                             int order);

// The frames her spa pictures are drawn in (drawing units; content/common/cutout.h), for the
// pictures a scene lays over her: on the spa bed (the frame of props/spa_bed) and in the salon.
inline constexpr Vec2 kSpaBedFrame{1100.0f, 400.0f};
inline constexpr Vec2 kSalonFrame{560.0f, 700.0f};

// Lying on her back in a towel on the spa bed: the child "Body", centred on the frame of
// props/spa_bed, at the same place and scale (`scale` 80 draws a drawing unit as one unit of the
// parent).
Object& add_mother_on_spa_bed(Object& parent, const std::string& name, Assets& art, Vec2 at,
                              float scale, int order);

// Seated in the salon chair in a cape, her hair let down, centred on her frame: the children
// "Body", "Blink" (her eyelids, one order up) and, two orders up, "OldHair" (her hair as it
// is), "HairLeft" and "HairRight" (blow-dried and swept to the left or to the right, hidden).
Object& add_mother_at_the_salon(Object& parent, const std::string& name, Assets& art, Vec2 at,
                                float scale, int order);

}  // namespace nestling
