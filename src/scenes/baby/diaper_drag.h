#pragma once
// The finished diaper's draggable, added once it has come into the changing view. It follows
// the finger at world depth 1 without changing its draw order; pressed, the pointer "Arrow2"
// (from the diaper to the baby) fades out and "Arrow3" (at the baby's bottom) shows; let go
// away from the baby, it springs back to where it waits and the pointers swap back. The drop
// target "DiaperColl" removes it when the diaper goes on the baby, so no release follows.
#include "kit/return_home_drag.h"

namespace nestling {

class DiaperDrag : public ReturnHomeDrag {
public:
    static constexpr const char* kToBaby = "Arrow2";
    static constexpr const char* kAtBaby = "Arrow3";
    static constexpr float kHeldDepth = 1.0f;

    DiaperDrag();

protected:
    void pressed() override;
    void released() override;
    void follow(Vec3 target) override;
};

}  // namespace nestling
