#pragma once
// What every kitchen stage shares: CookingDrag, the draggable its steps put on whatever the
// player carries (slices, carton, glass, sauce bottle...), and EatingColl, mom's mouth, which
// takes the food and drinks and ends most dishes.
//
// CookingDrag is the return-home draggable (kit/return_home_drag.h) with, by the carried
// object's own name, a hint or pointer hidden while it is held and shown again on release:
//
//   "milk", "sauce"          its child 2 (its hint)
//   "glass-front"            its child 4 (its hint); children 1 and 3 drawn at 399 and 300
//                            while held, 17 and 16 after
//   "S1a".."S4a"             CookingScene's ArrowToEatFruit
//   "towel"                  the scene object "Arrow" opaque while held, clear after
//
// EatingColl answers only on the object named "EatingColl", when an overlap begins, by the
// other's tag: "Slice" (a fruit slice: mom eats it; the fourth ends the fruit plate).
#include <string>

#include "kit/drop_target.h"
#include "kit/return_home_drag.h"
#include "platform/core/ref.h"

namespace nestling {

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

    int count = 0;    // slices eaten
    Ref<Object> Mom;  // states "MomEating", "MomDrinkMilk", "MomyMenuIdle"

    EatingColl();
    void MomNorml();

protected:
    void hit(Collider& item) override;

private:
    void eat_slice(Object& slice);
    // Its collider off and its draggable gone: an item is taken once.
    static void item_taken(Object& item);
};

}  // namespace nestling
