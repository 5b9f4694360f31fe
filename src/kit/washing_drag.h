#pragma once
// The return-home draggable that sits right on the finger: no press offset and no pick-up
// sound. The hospital's gel blob and the washing scene's detergent box use it; what each
// switches on while it is held (the belly area's trigger, the detergent pointer) comes in its
// settings from the content:
//
//   press     order 400; the settings' extras (see Draggable::Settings); tweens paused;
//             ActionDownEvent
//   drag      position = the pointer point, z 0 (world and local); the settings' rail, if any
//   release   home local position and order; the extras back; tweens resumed; ActionUpEvent
#include "kit/return_home_drag.h"

namespace nestling {

class WashingDrag : public ReturnHomeDrag {
public:
    WashingDrag();
};

}  // namespace nestling
