#pragma once
// The clothes washing ("ClothWashing", the controller CloseWashing): a whole laundry day at the
// washing machine, then in the yard. Each step is unlocked by the one before, and a hint points
// at what to do next:
//
//   detergent  tap the closed drawer: it opens, the bottle flies in, pours and flies off
//              (PowderCol); tap the open drawer to shut it
//   load       the basket of dirty clothes comes; each of the six goes into the drum the moment
//              it comes close enough (DecorationDrag); they stack in the order put in
//   wash       tap the door shut, then On: the machine runs, foams and vibrates; 4 s later On
//              lights up again with the alarm; a second tap stops it and opens the door
//   unload     the washed clothes go into the second basket (SuitDrag onto suitcol)
//   hang       in the yard, each cloth goes onto its place on the line (DryingDrag), then Next
//              shows, and each peg onto its place (DryingDrag2); the sixth peg opens the board
//
// The drag behaviours are added by the controller when their step begins and go with their
// item. Content builds every object (content/housework/washing_content.h).
#include <vector>

#include "platform/core/ref.h"
#include "platform/timing/routine.h"
#include "progress/mini_game.h"

namespace nestling {

class AudioSource;
class Button;
class ParticleSystem;

// Next and Home go to the hub straight away (Next shows while the pegs are still being fixed;
// the reward board comes with the sixth peg), after putting the achievements' layer back under
// the hub's interface. The base keeps Next, StarsClick, starstext and NextCount.
class CloseWashing : public MiniGameController<CloseWashing> {
public:
    static constexpr int kClothes = 6;
    static constexpr const char* kPlacement = "Cloth Washing";
    static constexpr float kBannerDelay = 1.5f;
    static constexpr float kVibratePeriod = 0.2f;
    // The wash: the bubbles start 1 s in, On is back 3 s after them.
    static constexpr float kBubblesAfter = 1.0f;
    static constexpr float kWashRest = 3.0f;
    // Door scales: open as drawn, shut mirrored about its hinge.
    static constexpr Vec3 kDoorOpen{100.0f, 100.0f, 100.0f};
    static constexpr Vec3 kDoorShut{-100.0f, 100.0f, 100.0f};
    // The order of the achievements' interface layer while the hub shows.
    static constexpr int kAchievementsLayerOrder = 5;

    Ref<Object> Drawer1;         // the closed drawer (its button in a child, and its image)
    Ref<Object> Drawer2;         // the open drawer: button off and hidden at first
    Ref<Object> Cleaner;         // the detergent bottle that flies to the drawer
    Ref<Object> LayerDetergent;  // the powder in the open drawer, grown while pouring
    Ref<Object> ArrowOfDrawer;
    Ref<Object> Basket;             // brings the dirty clothes
    std::vector<Ref<Object>> suit;  // the dirty clothes "suit1".."suit6" in Basket
    Ref<Object> BucketArrow1;       // from the basket to the drum
    Ref<Object> Door;               // scale kDoorOpen at first; its button off at first
    Ref<Object> DoorArrow1;
    Ref<Object> Machine;  // its running animation off at first
    Ref<Button> On;       // the start and stop button; its image lit while running
    Ref<Object> MachinOnArrow;
    Ref<Object> starshine;       // shown while the machine runs
    Ref<Object> Bubbles;         // the foam in the drum's window, alpha 0 at first
    Ref<ParticleSystem> bubble;  // bubbles while washing
    Ref<Object> Basket2;         // takes the washed clothes
    Ref<Object> BucketArrow2;    // from the drum to Basket2
    Ref<Object> Canvas2;         // the yard, hidden at first
    Ref<Object> Bird;
    Ref<Object> Basket3;  // brings the clothes to hang
    Ref<Object> ArrowToDry;
    Ref<Object> ArrowForPins;
    Ref<AudioSource> Drawropensound, CLoseDoorSound, MachineSound, MachineAlarm;

    int counter = 0;    // taps on On
    int doorcount = 0;  // times the door has moved
    int suitcount = 0;  // washed clothes in Basket2

    CloseWashing();

    // Steps, in the order they come.
    void DelayAdShow();
    void DrawerOpen();       // the closed drawer's button
    void DrawerCloseTime();  // the pour is over (PowderCol)
    void DrawerClose();      // the open drawer's button
    void BasketCome();
    void BasketOut();  // the sixth cloth is in the drum (DecorationDrag)
    void CloseDoor();  // the door's button; and from OnMachine
    void OnMachine();  // On's button
    void DryingOn();
    void Basket2Come();
    void Basket3Out();    // the sixth cloth is on the line (DryingDrag)
    void NextTrueTime();  // the sixth peg is on (DryingDrag2)

    // A washed cloth is in Basket2 (suitcol): Basket2 leaves after the sixth.
    void ClothInBasket2();

    void NextBtn() override;
    void Home() override;

protected:
    void begin() override;

private:
    Routine WashingStart();
    Routine MachineVibrate();
    Routine Birdsflying();
    Routine door_shuts();
    Routine door_opens();
    void leave_for_hub();

    // While true the vibration goes on; the machine's stop ends it alone, so that the coin
    // counter, another sequence of this controller, keeps going.
    bool vibrating_ = false;
};

}  // namespace nestling
