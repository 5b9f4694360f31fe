#pragma once
// The washing scene's two targets.
#include "kit/drop_target.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"

namespace nestling {

class AudioSource;
class ParticleSystem;

// On the drawer's area "PowederCol": the detergent bottle pours into the open drawer. The
// drawer tap brings the bottle and calls surfADD; a detergent box tagged "Gel" dragged onto the
// area (content may offer one) pours too, more quickly. Either way OutCleaner ends the pour and
// the controller's DrawerCloseTime follows.
class PowderCol : public DropTarget {
public:
    static constexpr Vec3 kPouringAt{-16.0f, 227.0f, 0.0f};  // canvas units
    static constexpr Vec3 kGone{1894.0f, 227.0f, 0.0f};
    static constexpr float kTilt = 50.0f;  // degrees about z
    static constexpr float kTiltSeconds = 0.5f;
    static constexpr float kPouring = 2.3f;  // from the tilt to OutCleaner
    static constexpr float kLeaving = 0.6f;
    // The powder in the drawer grows to full size: at the tap's pour slowly, after a wait; at
    // the box's pour at once.
    static constexpr float kFullLayer = 26.50136f;
    static constexpr float kLayerDelay = 1.0f;
    static constexpr float kLayerSeconds = 0.9f;
    static constexpr float kBoxLayerSeconds = 0.6f;

    static inline Ref<PowderCol> instance;

    Ref<Object> Powder;        // the detergent bottle, with a pouring animation (off at first)
    Ref<ParticleSystem> Soap;  // the powder falling
    Ref<AudioSource> pouringsound;

    PowderCol() : DropTarget(Who().own_name("PowederCol").other_tag("Gel")) {}

    void start() override;
    void surfADD();
    void OutCleaner();

protected:
    void hit(Collider& box) override;

private:
    Routine pour(float layer_delay, float layer_seconds);
    Routine bottle_leaves();
};

// On Basket2's area "SuitCol": each washed cloth (tag "suit") that touches it drops into the
// basket.
class suitcol : public DropTarget {
public:
    static constexpr int kInBasketOrder = 8;
    static constexpr Vec3 kDropFrom{-0.02f, 1.07f, 0.0f};  // in the basket's own units
    static constexpr Vec3 kInBasket{-0.02f, 0.07f, 1.0f};
    static constexpr Vec3 kInBasketScale{0.73f, 0.63f, 0.73f};
    static constexpr float kDropSeconds = 0.8f;

    Ref<Object> Basket2;

    suitcol() : DropTarget(Who().own_name("SuitCol").other_tag("suit")) {}

protected:
    void hit(Collider& cloth) override;
};

}  // namespace nestling
