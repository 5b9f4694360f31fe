#pragma once
// What every kitchen stage shares: CookingDrag, the draggable its steps put on whatever the
// player carries (slices, carton, glass, sauce bottle...), and EatingColl, mom's mouth, which
// takes the food and drinks and ends most dishes.
//
// CookingDrag is the return-home draggable (kit/return_home_drag.h) with, by the carried
// object's own name, a hint or pointer hidden while it is held and shown again on release:
//
//   "milk", "sauce"          its child 2 (its hint)
//   "pan"                    the milk pan's child 4, or in the soup (GameManager.SoupMakingIs)
//                            the soup pot's child 12 (its hint)
//   "glass-front"            its child 4 (its hint); children 1 and 3 drawn at 399 and 300
//                            while held, 17 and 16 after
//   "S1a".."S4a"             CookingScene's ArrowToEatFruit
//   "knifeJ"                 the juice's cut-path hint of the orange being cut shown (Arrow2
//                            once the first is cut, else Arrow1), its ArrowKnife hidden
//   "jug"                    the juice's ArrowfromJug; children 0 and 2 drawn at 402 and 401
//                            while held, 6 and 5 after
//   "right", "left", "left2" the juice's ArrowToJug
//   "towel"                  the scene object "Arrow" opaque while held, clear after
// What belongs to a stage is reached through that stage's `instance`, and skipped when the
// stage is not running.
//
// EatingColl answers only on the object named "EatingColl", when an overlap begins, by the
// other's tag:
//
//   "Slice"   a fruit slice: mom eats it; the fourth ends the fruit plate
//   "glass"   the warm milk: mom drinks it (the drinking below), which ends the dish
//   "JuiceG"  the juice's glass: mom drinks it, which ends the dish
//   "Soup"    the soup's spoon: mom takes the spoonful beside her chair, the spoon goes back and
//             the soup serves the next (the second ends the dish)
//
// Drinking: the glass goes into mom's hand at her mouth (it becomes the mouth's child, tipped to
// her lips), she drinks while its level empties in 2 s, then it leaves her hand (hidden) and the
// dish is done.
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
    static constexpr Vec3 kMilkAtMouth{-3.29f, -0.46f, 0.0f};
    static constexpr Vec3 kJuiceAtMouth{-3.4f, -0.1200002f, 0.0f};
    // A spoonful: the spoon held by mom's chair, the soup on it gone, the spoon back by the bowl.
    static constexpr Vec2 kSpoonByChair{30.0f, 160.0f};
    static constexpr float kSipDelay = 0.5f;
    static constexpr float kSipSeconds = 0.4f;
    static constexpr Vec3 kSpoonBack{376.0f, -25.0f, 0.0f};
    static constexpr float kSpoonBackDelay = 0.5f;
    static constexpr float kSpoonBackSeconds = 0.4f;

    int count = 0;    // slices eaten
    Ref<Object> Mom;  // states "MomEating", "MomDrinkMilk", "MomyMenuIdle"

    EatingColl();
    void MomNorml();

protected:
    void hit(Collider& item) override;

    // Mom drinks from `glass` (already taken), held at `at` in the mouth's frame, while `level`
    // empties; then the dish is done. `taken` names the step for whoever listens.
    void drink(Object& glass, Vec3 at, Object* level, const std::string& taken);

private:
    void eat_slice(Object& slice);
    void drink_milk(Object& glass);
    void drink_juice(Object& glass);
    void take_spoonful(Object& spoon);
    Routine spoonful(Ref<Object> spoon);
    Routine drinking(Ref<Object> glass, Ref<Object> level);
};

}  // namespace nestling
