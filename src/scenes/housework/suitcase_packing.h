#pragma once
// The suitcase packing ("BagPacking", the controller Packing): six travel things go into the
// open suitcase, in any order. While one is held its place lights up as a ghost, and it drops
// into place the moment it comes close enough, before any release. When all six are in, the lid
// shuts, Next and the reward board appear; Next goes back to the hub.
//
// Content builds every object (content/housework/suitcase_packing_content.h).
#include "kit/snap_to_slot_drag.h"
#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

// Next (the scene's Nextbtn) and Home each say a task line and go to the hub, Next with the
// "Bag Packing" interstitial. The base keeps Next, the reward board (StarsClick), the coin
// counter and NextCount (not read).
class Packing : public MiniGameController<Packing> {
public:
    static constexpr int kItems = 6;
    static constexpr int kParticleEffects = 5;  // TaskParticles
    static constexpr const char* kPlacement = "Bag Packing";

    Packing();

    Ref<Object> Item1;              // child 0: a hint shown until the first item is packed
    Ref<Object> Arrow;              // hidden on the first press and when packing is done
    Ref<Object> OpenLid, closeLid;  // open shown at first, closed hidden

    // The drag's hooks: an item picked up, dropped away from its place, or packed.
    void Picked();
    void Dropped();
    void Packed();

    void NextBtn() override;
    void Home() override;

protected:
    void begin() override;
};

// On each of the six items: held above everything, its place shown as a ghost.
class PackingDrag : public SnapToSlotDrag {
public:
    static constexpr int kHeldOrder = 100;
    static constexpr int kPackedOrder = 1;  // in the case, under the closed lid

    PackingDrag();

protected:
    void pressed() override;
    void released() override;
    void placed(Object& slot) override;
};

}  // namespace nestling
