#pragma once
// What every kitchen stage shares: CookingDrag, the draggable its steps put on whatever the
// player carries (slices, carton, glass, sauce bottle...), and EatingColl, mom's mouth, which
// takes the food and drinks and ends most dishes.
//
// CookingDrag is the return-home draggable (kit/return_home_drag.h) with, by the carried
// object's own name, a hint or pointer hidden while it is held and shown again on release:
//
//   "milk", "sauce"          its child 2 (its hint)
//   "pan"                    the milk pan's child 4 (its hint)
//   "glass-front"            its child 4 (its hint); children 1 and 3 drawn at 399 and 300
//                            while held, 17 and 16 after
//   "S1a".."S4a"             CookingScene's ArrowToEatFruit
//   "towel"                  the scene object "Arrow" opaque while held, clear after
//
// EatingColl answers only on the object named "EatingColl", when an overlap begins, by the
// other's tag:
//
//   "Slice"   a fruit slice: mom eats it; the fourth ends the fruit plate
//   "glass"   the warm milk: mom drinks it (the drinking below), which ends the dish
//
// Drinking: the glass goes into mom's hand at her mouth (it becomes the mouth's child, tipped to
// her lips), she drinks while its level empties in 2 s, then it moves off and the dish is done.
// The mouth's own frame is mirrored, so that a glass tipped by -86 degrees in it tips towards
// her.
#include <string>

#include "kit/drop_target.h"
#include "kit/return_home_drag.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"

namespace nestling {

class Behaviour;

// An item the finger was carrying, taken by a target as their overlap begins: its collider off
// (it is taken once) and its draggable `drag` gone, so no release reaches it; the tweens that
// the draggable held while it was carried are let go.
void take_item(Object& item, Behaviour* drag);

class CookingDrag : public ReturnHomeDrag {
protected:
    void pressed() override;
    void released() override;

private:
    void held(bool is_held);
};

class EatingColl : public DropTarget {
public:
    static constexpr int kSlices = 4;
    static constexpr float kBiteSeconds = 0.8f;
    static constexpr float kBackToIdle = 2.0f;
    static constexpr int kGlassOrder = 18;
    static constexpr float kGlassTipDegrees = -86.0f;
    static constexpr float kDrinkSeconds = 2.0f;
    static constexpr Vec3 kDrunk{0.88f, 0.0f, 1.0f};  // the level's scale once empty
    static constexpr Vec3 kGlassAway{627.0f, -31.0f, 0.0f};
    static constexpr float kGlassAwaySeconds = 0.6f;
    static constexpr Vec3 kMilkAtMouth{-3.29f, -0.46f, 0.0f};

    int count = 0;    // slices eaten
    Ref<Object> Mom;  // states "MomEating", "MomDrinkMilk", "MomyMenuIdle"

    EatingColl();
    void MomNorml();

protected:
    void hit(Collider& item) override;

    // Mom drinks from `glass` (already taken), held at `at` in the mouth's frame, while `level`
    // empties; then the dish is done.
    void drink(Object& glass, Vec3 at, Object* level);

private:
    void eat_slice(Object& slice);
    void drink_milk(Object& glass);
    Routine drinking(Ref<Object> glass, Ref<Object> level);
};

}  // namespace nestling
