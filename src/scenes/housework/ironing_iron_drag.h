#pragma once
// The iron's drag, added to the iron for each cloth and removed when the cloth is done: while
// held the iron steams, hisses and hides its hint; it slides anywhere over the board within
// the clamp and springs back to its rest on release.
#include "kit/return_home_drag.h"

namespace nestling {

class IronDrag : public ReturnHomeDrag {
public:
    // Where the iron may go while held (world units).
    static constexpr float kMinX = -10.24f, kMaxX = 3.97f;
    static constexpr float kMinY = -2.8f, kMaxY = 2.8f;

    IronDrag();

    // The iron at rest, as a release leaves it: its home order, no steam, no hiss, the hint
    // shown (the controller hides it again when the cloth is done).
    void put_down();

protected:
    void pressed() override;
    void released() override;
    void follow(Vec3 target) override;
};

}  // namespace nestling
