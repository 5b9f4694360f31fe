#pragma once
// The bag packing ("BagPack"): six of the baby's things go into its bag, one at a time. Only the
// live item can be picked up (its collider and its BagPackDrag are on, its hint shows); brought
// into the bag it is packed, the bar rises by 0.17 and the next item goes live. The sixth goes
// straight on to the suitcase ("BagPacking") without a tap. Things that do not belong carry a
// BagDrag: picked up they only buzz, show their wrong mark and vibrate, and always go back.
//
// The scene pays no coins and shows no reward board or coin counter: it leads on by itself.
// Content builds every object (content/housework/bag_pack_content.h).
#include <vector>

#include "kit/return_home_drag.h"
#include "kit/snap_to_slot_drag.h"
#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

class Image;

// Next (the scene's Nextbtn, which the sixth item presses) says a task line and goes on to the
// suitcase with the "Bag Pack" interstitial; Home says a task line and goes to the hub. The base
// keeps Next, which the scene never shows.
class BagPack : public MiniGameController<BagPack> {
public:
    static constexpr int kItems = 6;
    static constexpr int kParticleEffects = 5;  // TaskParticles
    static constexpr float kBarStep = 0.17f;    // six items read 1.02, shown full
    static constexpr float kIndicationDelay = 2.0f;
    static constexpr float kBannerDelay = 1.5f;
    static constexpr const char* kPlacement = "Bag Pack";

    BagPack();

    Ref<Object> Item1;                 // live from the start; child 0 its hint
    std::vector<Ref<Object>> Objects;  // items 2 to 6 in packing order, collider and drag off
    Ref<Object> Indication;            // a pointer into the bag, shown 2 s after start
    Ref<Image> Bar;                    // the packing bar's fill
    int count = 0;                     // items made live by DragAdd

    void DelayAdShow();
    void IndicationPlay();
    // Makes the next item of Objects live; beyond the fifth nothing happens.
    void DragAdd();
    // An item has gone into the bag (its drag calls this once it is placed).
    void Packed();
    void NextBtn() override;
    void Home() override;

protected:
    void begin() override;
};

// On each of the six items. No ghost shows in the bag while it is held; its own hint (child 0)
// hides while it is held and comes back if it is dropped outside the bag.
class BagPackDrag : public SnapToSlotDrag {
public:
    static constexpr int kHeldOrder = 100;
    static constexpr int kPackedOrder = 1;  // inside the bag: above its back, under its front

    BagPackDrag();

protected:
    void pressed() override;
    void released() override;
    void placed(Object& slot) override;
};

// On the things that do not belong: every press plays "wrongsound", shows the wrong mark
// (child 0) and vibrates; the thing springs back home on release and never counts.
class BagDrag : public ReturnHomeDrag {
public:
    static constexpr int kHeldOrder = 10;
    static constexpr int kVibrateMs = 50;
    static constexpr const char* kWrongSound = "wrongsound";

    BagDrag();

protected:
    void pressed() override;
    void released() override;
};

}  // namespace nestling
