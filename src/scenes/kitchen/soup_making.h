#pragma once
// The soup (dish 5 of the kitchen): light the stove, put the pot on it, pour in the oil and the
// flour, tip in five bowls of vegetables, shake in salt and pepper, stir until the soup is
// ready, turn the stove off, pour the soup into a bowl and give mom two spoonfuls; the second
// finishes the dish.
//
//   start          the stove slides in (0.6 s), its pointer shows
//   StoveBtn       the first tap lights the fire and brings the pot, to be carried to the stove
//   the stove top  (StoveColl2, soup_targets.h) takes each thing brought to it in turn: the pot,
//                  the oil (IngredientsCome), the flour (FloorCome), the five vegetable bowls
//                  (OtherIngreComes), the salt and the pepper (SaltPeper); then the spoon comes
//   stirring       the spoon (SpoonDrag) is dragged in the pot until "layerfors" is opaque
//                  (0.005 a drag step); then SpoonBack: the spoon goes, the knob's pointer shows
//   StoveBtn       the second tap puts the fire out and brings the bowl (the pot's hand shows
//                  once it is there); the pot can be carried
//   the bowl       (BowlColl) takes the pot and the soup runs into it; PanBack, then TapSpoon
//   spoonfuls      TapSpoon fills the spoon, mom takes it (EatingColl), SpoonAgain: the second
//                  spoonful finishes the dish
//
// Each thing has a draggable and a collider only while it is its step's, so each step is taken
// once. The controller lives on the "Soup" panel and starts when the kitchen first shows it;
// GameManager.SoupMakingIs is true from then until it is switched off.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"

namespace nestling {

class ParticleSystem;

class SoupMaking : public Behaviour {
public:
    // Local positions in the panel (canvas units).
    static constexpr Vec3 kStoveHere{89.0f, 0.0f, 0.0f};
    static constexpr Vec3 kPanBeside{260.0f, -112.0f, 0.0f};
    static constexpr Vec3 kPanOnStove{-390.0f, -46.0f, 0.0f};
    static constexpr Vec3 kPanBack{-390.0f, -59.0f, 0.0f};
    static constexpr Vec3 kIngredientHere{64.0f, -79.0f, 0.0f};
    static constexpr Vec3 kIngredientGone{1032.0f, 0.0f, 0.0f};
    static constexpr Vec3 kBowlHere{2.0f, -100.0f, 0.0f};
    static constexpr Vec3 kBowlGone{1130.0f, -30.0f, 0.0f};
    static constexpr Vec3 kSpoonHere{-264.0f, -22.0f, 0.0f};
    static constexpr Vec3 kSpoonGone{-1334.0f, -7.0f, 0.0f};
    static constexpr Vec3 kSoupBowlHere{20.0f, -119.0f, 0.0f};
    static constexpr Vec3 kSoupBowlAside{266.0f, -119.0f, 0.0f};
    static constexpr Vec3 kSoupBowlGone{2816.0f, -71.0f, 0.0f};
    static constexpr Vec3 kEatingSpoonHere{376.0f, -25.0f, 0.0f};
    static constexpr Vec3 kEatingSpoonGone{1577.0f, -46.0f, 0.0f};
    static constexpr float kOilTurn = -57.0f;
    static constexpr float kSpoonDip1 = -60.0f, kSpoonDip2 = -75.0f, kSpoonUp = -15.0f;
    static constexpr float kSpoonTilt = 26.0f;
    static constexpr Vec3 kBowlSoupAfter1{0.25f, 0.25f, 0.25f};
    static constexpr Vec3 kSpoonSoup{0.23f, 0.23f, 0.23f};
    static constexpr int kVegetables = 5;
    static constexpr int kSalt = 5, kPepper = 6;  // in Bowl
    static constexpr int kSpoonfuls = 2;
    // Indices of the pot's children the stage shows and hides.
    static constexpr std::size_t kPanFirstHint = 12, kPanPourHint = 13;

    static inline Ref<SoupMaking> instance;

    Ref<Object> Stove, Arrow1, Fire, btnon;
    Ref<Object> btnoff;  // the knob: its button calls StoveBtn, while its tap handling is on
    Ref<Object> Pan;     // "pan", tag "Bn"
    Ref<Object> OilLayer, flourLayer;
    std::vector<Ref<Object>> PanLayers;  // one a vegetable bowl, clear until it is tipped
    Ref<Object> SoupLayer;               // opaque once the stirring begins
    Ref<Object> SoupAnim;                // the stirring, shown while the spoon is dragged
    Ref<Object> Spoon;                   // "Spoon", the stirring spoon
    Ref<Object> ArrowZ;                  // pointer at the stirring spoon
    Ref<Object> StoveColl;               // the stove top (StoveColl2)
    Ref<Object> SoupBowl;                // "bowl" (BowlColl); child 1 the soup in it
    Ref<Object> SoupPouring;             // the stream while the pot pours
    Ref<Object> BowlSpoon;               // "spoon", tag "Soup"; child 0 its soup, 2 its hint
    Ref<Object> SpoonLayer;              // the soup on the spoon, opaque at each spoonful
    Ref<ParticleSystem> Steam, Flourp;
    std::vector<Ref<Object>> Ingredients;  // [0] "oil", [1] "flour"
    std::vector<Ref<Object>> Bowl;         // [0..4] the vegetables, [5] "salt", [6] "peper"
    int firecount = 0;
    int count = -1;      // the vegetable bowl being served
    int saltcount = 4;   // the shaker being served
    int spoontap = 0;    // spoonfuls served
    bool check = false;  // the stirring has ended

    void start() override;
    void on_disable() override;
    void on_destroy() override;
    void update() override;

    void StoveBtn();
    void IngredientsCome();
    void OilBack();
    void FloorCome();
    void FlourBack();
    void OtherIngreComes();
    void BowlReturn();
    void SaltPeper();
    void SpoonBack();
    void PanBack();
    void TapSpoon();
    void SpoonAgain();

    // The three effects of a finished step, through the kitchen.
    void effects() const;

private:
    Routine stove_comes();
    Routine pan_comes();
    Routine bowl_comes();
    // Brings a thing before the stove; there it can be carried, its hint (child `hint`) shown.
    Routine bring(Ref<Object> item, Vec3 to, std::size_t hint);
    // Turns a thing upright (by `turn`) and sends it off to `to`, then calls `then`.
    Routine send_off(Ref<Object> item, float turn, Vec3 to, float seconds,
                     void (SoupMaking::*then)());
    void oil_gone();
    Routine spoon_comes();
    Routine spoon_goes();
    Routine pan_goes_back();
    Routine spoonful(int n);
    void stirring_done();

    Ref<Object> layerfors_;  // the cooked soup, found by its name at the start
};

}  // namespace nestling
