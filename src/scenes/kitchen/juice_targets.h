#pragma once
// The juice stage's targets (juice_making.h runs the stage):
//
//   KnifeJuiceCol  the knife's edge "juicecol": counts the cut points (tag "juiceCol") of the
//                  orange being cut. Each hit marks its point and switches on only the next
//                  one; the seventh cuts the orange (its halves come apart); after the second
//                  orange the knife leaves. Each orange's first point is on from the start; a
//                  point of the orange not being cut does not count.
//   juicerCol      the juicer's opening "machinecol": takes the orange pieces (tag
//                  "orangepec"); each shows inside the juicer ("left2" child 2, "right" child 3,
//                  "left" child 4 of the juicer); the third closes the lid.
//   GlassJuice     the glass "Glass": the jug (tag "JuicerMixer") dropped on it pours the juice
//                  in, then goes back with the juicer.
#include <vector>

#include "kit/drop_target.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"

namespace nestling {

class ParticleSystem;

class KnifeJuiceCol : public DropTarget {
public:
    static constexpr int kPoints = 7;  // per orange
    static constexpr Vec3 kHalf1Apart{0.46f, 0.177f, 0.0f};
    static constexpr Vec3 kHalf2Apart{-0.45f, 0.111f, 0.0f};
    static constexpr float kApartSeconds = 0.4f;

    std::vector<Ref<Object>> Arrow1, Arrow2;  // the cut points of orange 1 and orange 2
    Ref<Object> Slice1, Slice2;               // the halves that come apart at the cut
    Ref<Object> Indi1, Indi2;                 // the cut paths drawn on the oranges
    Ref<Object> ApplImage;                    // the whole first orange
    Ref<Object> Left2, Left, Cntr;            // the second orange's halves and its whole

    KnifeJuiceCol();

protected:
    void hit(Collider& point) override;

private:
    bool of_orange_being_cut(const Object& point) const;
    void first_orange_cut();
    void second_orange_cut();
};

class juicerCol : public DropTarget {
public:
    static constexpr int kPieces = 3;
    static constexpr Vec3 kInside{0.0f, 1.71f, 0.0f};
    static constexpr Vec3 kLidOn{0.0f, 3.25f, 0.0f};
    static constexpr float kMoveSeconds = 0.5f;

    int count = 0;  // pieces received

    juicerCol();

protected:
    void hit(Collider& piece) override;

private:
    Routine lid_closes();
};

class GlassJuice : public DropTarget {
public:
    // The jug over the glass, mirrored to pour, and its place in the juicer (its parent's units).
    static constexpr Vec3 kJugPouring{2.667f, 1.69f, 0.0f};
    static constexpr Vec3 kJugHome{-4.54f, 2.12f, 0.0f};
    static constexpr float kTilt = -53.36f;
    static constexpr float kTiltSeconds = 0.5f;
    static constexpr float kJugEmptySeconds = 2.0f;
    static constexpr float kGlassFillDelay = 1.0f;
    static constexpr float kGlassFillSeconds = 2.0f;
    static constexpr Vec3 kGlassFull{0.88f, 1.0f, 1.0f};

    Ref<Object> Jug;
    Ref<Object> GlassL;  // the juice in the glass, clear at first
    Ref<ParticleSystem> JuiceParti;

    GlassJuice();

protected:
    void hit(Collider& jug) override;

private:
    Routine pour();
};

}  // namespace nestling
