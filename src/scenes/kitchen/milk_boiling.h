#pragma once
// Warm milk, dish 3 of the kitchen: the "MilkBoiling" panel of CookingScene, whose controller of
// the same name starts when the panel first shows. One item at a time can be carried: only the
// item of the current step has a draggable and a collider.
//
//   stove     the stove slides in; its knob (btnoff) then takes a tap: the fire lights and
//             the pan comes beside the stove
//   pan       carried onto the stove top ("StoveColl"), it sits on the fire; the carton comes
//   milk      carried onto the stove top, the carton tips and pours: the milk in the pan grows
//             to 1.25 in 1.2 s, 1 s after the carton lands (2.2 s in all); the carton leaves
//   boiling   steam for 3 s, during which the knob takes no tap; then its pointer returns
//   knob      a second tap puts the fire out and the glass slides in (1.7 s)
//   pouring   the pan carried onto the glass tips over it: the pan empties in 1.2 s and the
//             glass fills 1 s after the pan tips, in 1.01 s; the pan leaves, the straw drops in
//   drink     the glass carried to mom (EatingColl, cooking_drag.h) ends the dish
//
// Every shared sound and celebration comes from CookingScene::instance, checked at each use.
#include <cstddef>

#include "kit/drop_target.h"
#include "kit/return_home_drag.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"

namespace nestling {

class ParticleSystem;

class MilkBoiling : public Behaviour {
public:
    // Where things go, local positions in the panel (canvas units).
    static constexpr Vec3 kStoveHere{89.0f, 0.0f, 0.0f};
    static constexpr Vec3 kPanBeside{260.0f, -112.0f, 0.0f};
    static constexpr Vec3 kPanOnStove{-323.0f, -43.0f, 0.0f};
    static constexpr Vec3 kMilkBeside{141.48f, -56.0f, 0.0f};
    static constexpr Vec3 kMilkPouring{-174.6f, 56.0f, 0.0f};
    static constexpr Vec3 kGlassHere{62.0f, -103.0f, 0.0f};
    static constexpr Vec3 kPanPouring{-45.0f, 61.0f, 0.0f};
    static constexpr Vec3 kGone{1032.0f, 0.0f, 0.0f};
    // The straw's place in the glass (the glass's own units).
    static constexpr Vec3 kStrawIn{-0.2f, 0.91f, 0.0f};

    static constexpr float kSlideSeconds = 0.6f;
    static constexpr float kTurnSeconds = 0.4f;
    static constexpr float kGlassSlideSeconds = 1.7f;
    static constexpr float kPanLeavesSeconds = 0.8f;
    static constexpr float kBoilSeconds = 3.0f;
    static constexpr float kCartonTipDegrees = 6.0f;
    static constexpr float kCartonAwayDegrees = -44.0f;
    static constexpr float kPanTipDegrees = -28.0f;
    static constexpr float kMilkInPan = 1.25f;
    static constexpr float kPourSeconds = 1.2f;
    static constexpr float kPourDelay = 0.6f;       // from the carton's tip to the milk rising
    static constexpr float kGlassFillDelay = 1.0f;  // from the pan's tip to the glass filling
    static constexpr float kGlassFillSeconds = 1.01f;
    static constexpr Vec3 kGlassFull{0.88f, 1.0f, 1.0f};
    static constexpr Vec2 kGlassBox{1.28f, 4.0f};

    // The pan's children: its milk and its front rim (drawn over the milk), its pouring effect,
    // its hints for the first carry and for pouring.
    static constexpr std::size_t kPanMilkLayer = 0, kPanRim = 1, kPanPour = 3;
    static constexpr std::size_t kPanCarryHint = 4, kPanPourHint = 5;
    // The carton's: its pouring effect and its hint.
    static constexpr std::size_t kCartonPour = 1, kCartonHint = 2;
    // The glass's: its milk level, its back, its hint.
    static constexpr std::size_t kGlassLevel = 1, kGlassBack = 3, kGlassHint = 4;

    static inline Ref<MilkBoiling> instance;

    Ref<Object> Stove;
    Ref<Object> Arrow1;  // at the knob
    Ref<Object> Fire;
    Ref<Object> btnon;   // the knob turned on
    Ref<Object> btnoff;  // the knob; its button's tap calls StoveBtn
    Ref<Object> Pan;     // "pan", tag "Bn"
    Ref<Object> Milk;    // the carton "milk", tag "milk"
    Ref<Object> PanMilk;
    Ref<Object> Glass;  // "glass-front", tag "glass"; carries GlassColl
    Ref<Object> Straw;
    Ref<ParticleSystem> Steam;
    int firecount = 0;  // knob taps

    void start() override;

    void StoveBtn();
    void Milkcome();
    void MilkBack();
    Routine MilkisBoiling();
    void PankBack();

private:
    Routine stove_comes();
    void fire_on();
    void fire_off();
    Routine pan_comes();
    Routine carton_comes();
    Routine carton_leaves();
    Routine glass_comes();
    Routine pan_leaves();
    void knob_takes_taps(bool on);
};

// The stove top: takes the pan (tag "Bn") and the carton (tag "milk") on its object
// "StoveColl".
class Stovecoll : public DropTarget {
public:
    static constexpr int kPanOrder = 14;
    static constexpr int kCartonOrder = 15;

    Ref<Object> PanMilk;

    Stovecoll();

protected:
    void hit(Collider& other) override;

private:
    void pan_on(Object& pan);
    void carton_on(Object& carton);
    Routine pour_carton(Ref<Object> carton);
};

// The glass "glass-front", as the pan's target for pouring.
class GlassColl : public DropTarget {
public:
    static constexpr int kPanOrder = 13, kPanMilkOrder = 15, kPanRimOrder = 16;

    GlassColl();

protected:
    void hit(Collider& pan) override;

private:
    Routine pour_pan(Ref<Object> pan);
};

// The pan carried for pouring: held above everything, its milk and rim above it.
class PanDraq : public ReturnHomeDrag {
public:
    static constexpr int kHeldMilkOrder = 401, kHeldRimOrder = 402;
    static constexpr int kMilkOrder = 15, kRimOrder = 17;

protected:
    void pressed() override;
    void released() override;

private:
    void held(bool is_held);
};

}  // namespace nestling
