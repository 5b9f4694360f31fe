#pragma once
// The sandwich, dish 4 of the kitchen: the "Sandwich" panel of CookingScene, whose controller
// SandwichMaking starts when the panel first shows.
//
//   plates    five plates pop up one after the other (0.6 s each, a click as each lands); the
//             first holds the open sandwich, the others the six fillings
//   fillings  one filling at a time is offered (its hint shows): carried to its place on the
//             bread (shown as a ghost while it is held), it lies there the moment it comes
//             within 1.4 units of it, each later one on top (draw orders 9 to 14)
//   sauce     the four side plates shrink away (after 1 s) and the sauce bottle pops up and
//             comes to the table; carried onto the bread ("plate1"), it tips and sweeps over it
//             five times while the sauce shows, then leaves
//   top       the top slice comes down and the sandwich is whole
//   bites     each tap on the sandwich is a bite by mom: parts 1, 2, 3, then 0; the fourth
//             ends the dish and the sandwich takes no more taps
//
// The panel stays shown when the dish is done (the grid comes back over it).
#include <cstddef>
#include <vector>

#include "kit/drop_target.h"
#include "kit/snap_to_slot_drag.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"

namespace nestling {

class ParticleSystem;

class SandwichMaking : public Behaviour {
public:
    static constexpr int kPlates = 5;  // the plates that pop up; the sauce bottle comes after
    static constexpr std::size_t kBottle = 5;
    static constexpr int kFillings = 6;
    static constexpr int kBites = 4;
    static constexpr int kFirstLayerOrder = 9;  // + the fillings already placed
    static constexpr float kPlateScale = 80.0f;
    static constexpr float kPopSeconds = 0.6f;
    static constexpr float kPlatesOutDelay = 1.0f;
    static constexpr float kMoveSeconds = 0.6f;
    static constexpr float kBackToIdle = 2.0f;
    // Local positions: the bottle's on the table (in the panel, canvas units), and the top
    // slice's on the fillings (in the first plate's frame, world units).
    static constexpr Vec3 kBottleReady{-238.0f, -117.0f, 0.0f};
    static constexpr Vec3 kUpperBreadOn{-0.3f, 0.9f, 0.0f};
    static constexpr std::size_t kBottleHint = 2;

    static inline Ref<SandwichMaking> instance;

    // [0..4] the plates (scale 0 at first), [5] the sauce bottle "sauce" (tag "Bn").
    std::vector<Ref<Object>> plates;
    std::vector<Ref<Object>> Items;    // the fillings, in the order they are offered
    std::vector<Ref<Object>> VegAnim;  // per filling, its hint
    Ref<Object> UpperBread;
    Ref<Object> OldSAndwich;  // the open sandwich being built
    Ref<Object> Sandwich;     // the whole one: its button's tap is a bite; parts 0..3
    Ref<Object> Arrow6;
    Ref<Object> Mom;  // states "MomEating", "MomyMenuIdle"
    int count = 1;    // the next bite
    int Itemno = 0;   // fillings offered so far

    void start() override;

    void AddDrag();
    void PlatesOut();
    void Katchup();
    void UpperBreadCome();
    void TapTap();
    void MomNorml();

    // One filling is in its place (VegDrag): the next is offered, or after the sixth the
    // plates go.
    void filling_placed();

private:
    Routine plates_pop_in();
    Routine plates_go();
    Routine bottle_comes();
    Routine top_comes_down();
    void bite();
    void last_bite();
};

// A filling carried to its place on the bread.
class VegDrag : public SnapToSlotDrag {
public:
    float value1 = 0.0f;      // set on start; not read
    static inline int x = 0;  // set on start; not read

    void start() override;

protected:
    void pressed() override;
    void released() override;
    void placed(Object& place) override;
};

// The bread "plate1": the sauce bottle (tag "Bn") dropped on it squeezes its sauce over it.
class sancoll : public DropTarget {
public:
    static constexpr Vec3 kSqueezeFrom{-168.0f, -9.0f, 0.0f};
    static constexpr Vec3 kSqueezeTo{-19.0f, -33.0f, 0.0f};
    static constexpr Vec3 kGone{1146.0f, -9.0f, 0.0f};
    static constexpr float kTipDegrees = -120.0f;
    static constexpr float kTurnSeconds = 0.4f;
    static constexpr float kSauceShowsSeconds = 1.79f;
    static constexpr float kSweepSeconds = 0.8f;
    static constexpr int kSweeps = 5;

    Ref<Object> SauceLayer;
    Ref<ParticleSystem> SauceP;

    sancoll();

protected:
    void hit(Collider& bottle) override;

private:
    Routine squeeze(Ref<Object> bottle);
};

}  // namespace nestling
