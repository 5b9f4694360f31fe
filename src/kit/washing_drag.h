#pragma once
// The return-home draggable shared by the hospital's gel blob and the washing scene's detergent
// box. It sits right on the finger (no press offset), plays no pick-up sound, and switches on
// what its item works on only while it is held:
//
//   press     order 400; "gel": the 3D trigger of the belly area "gelend" on; "WashingPowder":
//             the pointer "Arrow" shows (alpha 1); tweens paused; ActionDownEvent
//   drag      position = the pointer point, z 0 (world and local); "ScannerObj": local x clamped
//             to [2, 63], local y -167, then ActionMoveEvent
//   release   home local position and order; "WashingPowder": "Arrow" alpha 0; "gel": "gelend"
//             off; tweens resumed; ActionUpEvent
#include "kit/return_home_drag.h"

namespace nestling {

class WashingDrag : public ReturnHomeDrag {
public:
    WashingDrag();

protected:
    void pressed() override;
    void released() override;
    void follow(Vec3 target) override;

private:
    // Switches the belly area's trigger, for the gel blob.
    void belly_area(bool on);
    // Shows or hides the detergent pointer, for the washing powder.
    void powder_pointer(float alpha);
};

}  // namespace nestling
