#pragma once
// The wardrobe items' draggable, on interface items with an image, an interface layer of their
// own and a collider: the return-home drag (held at the interface order 100; no tweens paused),
// with what each wardrobe scene adds on press and release. In "BabyDressing":
//
//   press    the guide hides; "Image2" (the dress) also hides the drag hint `indication`
//   release  the item opaque again with its collider on (a drop on the baby hid it), the guide
//            hidden, and item n's list opened (GridEnter, FalseObject, the list panel and list
//            n - 1 shown): so an item let go anywhere opens its list, and only a drop on the
//            baby (BabyDressingColl) puts a piece on; "Image2" hides `indication`
//
// In any other scene it is the plain return-home drag. An object named "scroller" is pinned to
// x 3.66 with y in [-13.1, 4.02] (world units) and raises ActionMoveEvent as it moves.
#include "kit/return_home_drag.h"

namespace nestling {

class BabyDressDrag : public ReturnHomeDrag {
public:
    static inline Ref<BabyDressDrag> instance;  // the last started
    static constexpr int kHeldOrder = 100;

    Vec3 objscale{};  // the local scale at start; not read

    BabyDressDrag();
    void start() override;

protected:
    void pressed() override;
    void released() override;
    void follow(Vec3 target) override;
};

}  // namespace nestling
