#pragma once
// The milk, made in the feeding bottle and drunk from it (BabyFeeding's steps in
// milk_bottle.cpp):
//
//   panel    the grid goes, the milk panel shows, a pointer shows the bottle's cap
//   cap      a tap takes the cap off; the milk powder becomes draggable
//   powder   the powder poured into the bottle (feeding_pour.h); parked, the water bottle
//            becomes draggable
//   water    the water poured (its tilt back waits 0.2 s more); as it leaves, the cap goes back
//            on and the bottle shakes; that animation's end calls Aftershak
//   drink    the bottle moves before the baby and can be carried; at the baby's mouth (tag
//            "Toy") it is held there tilted while the milk runs out in 2 s after 0.5 s, then it
//            goes and the tissue comes
#include "kit/drop_target.h"

namespace nestling {

// On the "Feeder": the milk powder (tag "Flour") and the water bottle (tag "water") pour into
// it, once each; the baby's mouth (tag "Toy") drinks from it. Its shaking animation's end event
// "Aftershak" ends the shaking.
class FeederColl : public DropTarget {
public:
    FeederColl() : DropTarget(Who().own_name("Feeder")) {}

    void awake() override;
    void Aftershak();

protected:
    bool answers(const Object& other) const override;
    void hit(Collider& other) override;
};

}  // namespace nestling
