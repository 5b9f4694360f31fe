#pragma once
// The draggable of everything the feeding scene moves: the tissue, the stirring spoon, the flour
// pack, the water jug, the milk powder, the water bottle and the feeding bottle. Each is an
// interface item with a layer of its own (lifted to 100 while held) that springs back home on
// release; its tweens run on while it is held. What else it does while held goes by its name:
//
//   "FlourPack", "waterJug"  its animation (a hint wiggle) stops; its hint (child 1) goes
//   "Spoon"                  slides along the bowl's rim only (world x in [-2.6, -1.31], y -0.8);
//                            its hint (child 0) goes, and while it is held the bowl's stirring
//                            animation runs and "StiringSound" plays
//   "Feeder"                 its hint (child 4) goes
//   "TissuePaper"            its animation stops, its hint (child 0) goes and it shows as
//                            bunched in the hand (child 1); let go, its sparkle (child 2) stops
//                            and the baby opens its eyes again
//
// It is added when its item's step begins (the flour pack has it from the start, the milk
// powder's is switched on) and removed when the item is used, possibly while it is held: then no
// release comes.
#include "kit/return_home_drag.h"

namespace nestling {

class FeedingDrag : public ReturnHomeDrag {
public:
    static constexpr float kSpoonMinX = -2.6f;  // world units
    static constexpr float kSpoonMaxX = -1.31f;
    static constexpr float kSpoonY = -0.8f;

    FeedingDrag();

protected:
    void pressed() override;
    void released() override;
    void follow(Vec3 target) override;

private:
    // The item's extras while held, and their undoing on release.
    void hold(bool held);
};

}  // namespace nestling
