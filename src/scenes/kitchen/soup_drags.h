#pragma once
// The soup's draggables (soup_making.h runs the stage).
//
// SoupDrag carries the oil, the flour, the vegetable bowls, the shakers, the pot (to pour) and
// the eating spoon: the return-home draggable with, by the carried thing's name, its hint
// hidden while it is held and its layers drawn above everything:
//
//   "oil"                          child 2 (its hint)
//   "flour"                        child 3; child 0 (the flour in it) at 401 while held, 10 after
//   "garlic1", "greenchili",       child 4; children 0 and 1 (the vegetables, the rim) at 401
//   "onion", "parsley", "tomamto"  and 402 while held, 9 and 10 after
//   "salt", "peper"                child 0
//   "pan"                          child 13; children 0 and 10 (the front, the soup) at 402 and
//                                  401 while held, 19 and 15 after
//   "spoon"                        child 2; child 0 (its soup) at 401 while held, 19 after
//   "glass-front"                  the scene objects "Arrow3" and "Arrow4" clear while held, then
//                                  "Arrow4" shown; children 1 and 3 at 399 and 300, 17 and 16
//
// SpoonDrag stirs with the spoon "Spoon": held, the pot's loose layers give way to the soup and
// the mixing sound plays; each drag step keeps the spoon in the pot (a box of world units) and
// brings the cooked soup "layerfors" in by 0.005 of alpha, the stirring shown, until it is
// opaque (which ends the stirring, SoupMaking::update).
#include "kit/return_home_drag.h"
#include "platform/core/math.h"

namespace nestling {

class SoupDrag : public ReturnHomeDrag {
protected:
    void pressed() override;
    void released() override;

private:
    void held(bool is_held);
};

class SpoonDrag : public ReturnHomeDrag {
public:
    static constexpr const char* kCookedSoup = "layerfors";
    static constexpr const char* kMixingSound = "MixingSound";
    static constexpr float kStirStep = 0.005f;  // alpha of the cooked soup a drag step
    // Where the spoon's middle stays while it stirs (world units).
    static constexpr float kMinX = -4.01f, kMaxX = -2.51f;
    static constexpr float kMinY = -0.22f, kMaxY = 0.179f;

    int count = 0;  // set on start; not read

    SpoonDrag();
    void start() override;

protected:
    void pressed() override;
    void released() override;
    void follow(Vec3 target) override;
};

}  // namespace nestling
