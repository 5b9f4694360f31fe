#pragma once
// The cereal, made in the bowl on the baby's tray and fed by the spoonful (BabyFeeding's steps
// in cereal_bowl.cpp):
//
//   panel     the grid goes, the cereal panel shows; the flour pack can be dragged at once
//   flour     the pack poured over the bowl (feeding_pour.h); parked, the jug becomes draggable
//   water     the jug poured; as it leaves, the stirring spoon comes
//   stir      held, the spoon slides along the rim while the bowl's stirring animation runs;
//             that animation's end calls SpoonOut
//   feed      the bowl moves before the baby; each tap on the feeding spoon takes a spoonful to
//             its mouth and back (0.4 s + 1 s + 0.4 s, the spoon's button off meanwhile) and
//             leaves the cereal a quarter smaller; the third ends the cereal, and the tissue
//             comes
#include "kit/drop_target.h"

namespace nestling {

// On the "bowl": the flour pack (tag "Flour") and the water jug (tag "water") pour into it, once
// each; its stirring animation's end event "SpoonOut" ends the stirring.
class CerelaceCol : public DropTarget {
public:
    CerelaceCol() : DropTarget(Who().own_name("bowl")) {}

    void awake() override;
    void SpoonOut();

protected:
    bool answers(const Object& other) const override;
    void hit(Collider& poured) override;
};

}  // namespace nestling
