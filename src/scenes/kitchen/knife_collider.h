#pragma once
// The fruit plate's knife-stroke way of cutting: the child carries the knife onto the fruit and
// each stroke cuts a piece off. The knife (the object "knife") carries KnifeCollider, which
// answers its own collider's overlaps by the other's tag:
//
//   "Object"  the whole apple: the knife chops down; the apple falls apart in its two halves
//   "pec"     the apple's half on the right (its child 0): chopped into its two quarters
//   "pec2"    the half on the left (child 1): chopped into its two quarters; the knife leaves
//             and the plate comes (CookingScene::PlateCome)
//   "berry"   a strip of the berry (its mask "M" + n): the strip's slice "S" + n parts from the
//             rest; the third frees the fourth with it and ends the cutting
//   "banana"  a strip of the banana: the same, the knife chopping down at each; the fourth ends
//             the cutting
//
// Each stroke takes the knife from the finger (its collider off, its draggable and rocking
// gone). It comes back beside the fruit (KnifeReposition after the apple's, NextBerryTrue after
// a strip's) and only then is the next piece's collider switched on: one piece answers at a
// time, and none while the guide lines are the way drawn. Every fruit's cutting ends in the
// plate step with its four slices to carry, as the guide lines' does.
#include "kit/drop_target.h"
#include "platform/core/math.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

namespace nestling {

class CookingScene;

class KnifeCollider : public DropTarget {
public:
    static constexpr int kBerryStrokes = 3;
    static constexpr int kBananaStrokes = 4;
    static constexpr float kChopSeconds = 0.4f;

    // The knife's chops (local positions in the fruit panel, canvas units): from above the piece
    // down onto it, and drawn at this order.
    static constexpr Vec3 kWholeAppleFrom{81.0f, -57.0f, 0.0f};
    static constexpr Vec3 kWholeAppleTo{81.0f, -165.6f, 0.0f};
    static constexpr int kWholeAppleOrder = 5;
    static constexpr Vec3 kHalfFrom{112.0f, -26.0f, 0.0f};
    static constexpr Vec3 kHalfTo{112.0f, -132.0f, 0.0f};
    // The same chop over the left half, which lies as far left of the apple's middle (x = 2).
    static constexpr Vec3 kLeftChopFrom{-108.0f, -26.0f, 0.0f};
    static constexpr Vec3 kLeftChopTo{-108.0f, -132.0f, 0.0f};
    static constexpr int kPieceOrder = 7;
    static constexpr float kLeaveSeconds = 0.5f;

    // The pieces' jumps and turns, in their parents' units (the fruit's are world-sized).
    static constexpr float kJumpHeight = 0.5f;
    static constexpr float kHalfJumpSeconds = 0.4f;
    static constexpr float kHalfTurnSeconds = 0.5f;
    static constexpr float kHalfTurnDegrees = 64.27f;
    static constexpr Vec3 kRightHalfTo{0.92f, -0.2208775f, 1.0f};
    static constexpr Vec3 kLeftHalfTo{-0.99f, -0.3494161f, 1.0f};
    static constexpr Vec3 kRightQuartersTo[2] = {{0.42f, 0.11f, 1.0f}, {0.01f, -0.423f, 1.0f}};
    static constexpr Vec3 kLeftQuartersTo[2] = {{-0.11f, -0.25f, 1.0f}, {0.05f, -0.25f, 1.0f}};
    // A strip's slice, freed: a hop, upright, and along to its place in a row.
    static constexpr Vec3 kSliceHopTo{0.07f, 0.1f, 1.0f};
    static constexpr float kSliceHopSeconds = 1.0f;
    static constexpr float kSliceTurnSeconds = 0.8f;
    static constexpr float kSliceMoveSeconds = 1.2f;
    static constexpr float kRowFirstX = 0.99f;  // slice n goes to x = first - step * n
    static constexpr float kRowStep = 0.4f;
    static constexpr float kRowY = 0.12f;
    static constexpr int kSliceOrderBase = 3;  // + n
    // The banana's chops by stroke (from, to); after the third the knife does not move.
    static constexpr Vec3 kBananaChops[3][2] = {
        {{128.0f, -81.0f, 0.0f}, {128.0f, -148.0f, 0.0f}},
        {{64.0f, -106.0f, 0.0f}, {64.0f, -156.0f, 0.0f}},
        {{-16.0f, -92.0f, 0.0f}, {-16.0f, -139.0f, 0.0f}},
    };

    int count = 0;  // the knife's returns after the apple's strokes

    // The knife goes back beside the fruit; the apple's next half (after the first and second
    // returns) answers once it is there.
    void KnifeReposition();

protected:
    void hit(Collider& other) override;

private:
    void cut_whole_apple(Collider& apple);
    void cut_half(Collider& half, int index);
    void cut_strip(Collider& mask, int strokes, bool chop);
    // The stroke takes the knife from the finger: its collider and the piece's off, its
    // draggable and rocking gone, its tweens stopped (it chops upright).
    void take_knife(Collider& piece);
    // From `from` down onto the piece at `to`, drawn at `order`.
    TweenHandle chop(Vec3 from, Vec3 to, int order, Ease ease);
    Object* fruit() const;
};

}  // namespace nestling
