#pragma once
// The juice (dish 6 of the kitchen): two oranges are cut by sweeping the knife over seven cut
// points each, three of their halves go into the juicer, its button runs it (the device buzzing
// every 0.1 s) until the juice is ready 2.5 s after the press, the jug is poured into the glass
// and mom drinks it (EatingColl, cooking_drag.h), which finishes the dish.
//
//   start          the plate comes (0.5 s), the knife grows in (0.5 s), its pointer shows
//   cutting        orange 1, then orange 2: seven points each, in order (juice_targets.h)
//   KnifeOut       the knife flies off after 1 s, the plate goes aside, the juicer comes
//                  (0.5 s each), then Dragslice: the three pieces can be carried
//   loading        three pieces into the juicer's opening; the plate goes, the lid closes,
//                  then PressJuicerBtn: the button can be tapped
//   BtnPressed     the juicer runs: fruit fading over 2 s, a buzz every 0.1 s, then JuiceReady
//   JuiceReady     the glass comes (0.5 s), the lid comes off and DragJug: the jug can be carried
//   pouring        the jug on the glass (GlassJuice); the jug back, the juicer away, Drinktime
//   Drinktime      the glass can be carried to mom
//
// The controller lives on the "JuiceMaking" panel and starts when the kitchen first shows it.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"

namespace nestling {

class JuiceMaking : public Behaviour {
public:
    // Local positions in the panel (canvas units) and in the juicer (world units).
    static constexpr Vec3 kPlateHere{9.0f, -128.4f, 0.0f};
    static constexpr Vec3 kPlateAside{314.0f, -128.4f, 0.0f};
    static constexpr Vec3 kPlateGone{2519.0f, -128.4f, 0.0f};
    static constexpr Vec3 kKnifeGone{2243.0f, -88.4f, 0.0f};
    static constexpr Vec3 kMachineHere{-222.0f, -122.0f, 0.0f};
    static constexpr Vec3 kMachineGone{-1238.0f, -122.0f, 0.0f};
    static constexpr Vec3 kGlassHere{205.0f, -123.0f, 0.0f};
    static constexpr Vec3 kLidOff{0.0f, 7.44f, 0.0f};
    static constexpr float kKnifeScale = 102.968f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kKnifeOutDelay = 1.0f;
    static constexpr float kJuicingSeconds = 2.5f;
    static constexpr float kFruitFadeSeconds = 2.0f;
    static constexpr float kBuzzEvery = 0.1f;

    static inline Ref<JuiceMaking> instance;

    Ref<Object> Plate;  // with the two oranges
    Ref<Object> Knife;  // "knifeJ": its draggable and collider from the start, at scale 0
    // The cut-path hints of orange 1 and orange 2, shown while the knife is held; Indi2 (the
    // first orange is cut) picks Arrow2.
    Ref<Object> Arrow1, Arrow2, ArrowKnife;
    bool Indi2 = false;
    Ref<Object> Machine;  // the juicer; children 2, 3, 4 the pieces inside, clear at first
    Ref<Object> Lid;      // clear at first
    Ref<Object> JuicBtn;  // its button takes taps only once the juicer is loaded
    Ref<Object> JuiceArrow;
    std::vector<Ref<Object>> Ingre;  // the fruit in the juicer, faded while it runs
    Ref<Object> obj1, obj2, obj3;    // what shows the juicer running, cleared when it is done
    Ref<Object> FinalLayer;          // the juice in the jug, clear at first
    Ref<Object> jug;                 // "jug", tag "JuicerMixer"
    Ref<Object> Glass;               // "Glass", tag "JuiceG"; child 1 the juice in it
    std::vector<Ref<Object>> slice;  // "right", "left", "left2", tag "orangepec"
    Ref<Object> ArrowToJug, ArrowfromJug, Arrowjug, GlassToDrink;

    void start() override;
    void on_destroy() override;

    void KnifeOut();
    void Dragslice();
    void PressJuicerBtn();
    void BtnPressed();
    Routine MachineVibrate();
    void JuiceReady();
    void DragJug();
    void Drinktime();

private:
    Routine plate_and_knife_come();
    Routine knife_leaves();
    Routine glass_comes();
    void effects() const;
};

}  // namespace nestling
