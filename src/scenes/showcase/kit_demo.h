#pragma once
// A development scene that shows the interaction kit working together, to try by hand and to
// test: wipe the mud off with the sponge (a return-home tool whose drop target counts each
// patch once), put the apple on the plate (snap to slot), move the teddy anywhere (plain drag),
// drop the star sticker anywhere (sticker), buy the crown and the dress with coins (item locks),
// then Next opens the reward board.
#include <vector>

#include "kit/drop_target.h"
#include "kit/return_home_drag.h"
#include "kit/snap_to_slot_drag.h"
#include "kit/sticker_drag.h"
#include "platform/core/ref.h"
#include "progress/selling_controller.h"

namespace nestling {

class AudioSource;
class ParticleSystem;
class Text;

class KitDemo : public MiniGameController<KitDemo, SellingController> {
public:
    static constexpr int kMudPatches = 3;

    Ref<Object> Sponge;
    Ref<Object> SpongeHint;
    Ref<Object> AppleHint;
    Ref<AudioSource> PurchaseSound;
    int Mudcounter = 0;

    // Next opens the board, then leaves; the buttons play no click.
    KitDemo();

    // Steps, called by the kit's items.
    void MudWiped();
    void ApplePlaced();
    // A bought item is tapped.
    void ItemTapped();

    // Plays a particle effect and a praise line, each picked at random.
    void cheer();

protected:
    void begin() override;
    void purchase_sound() override;
};

// The sponge: a return-home tool; its hint hides while it is held.
class SpongeDrag : public ReturnHomeDrag {
protected:
    void pressed() override;
    void released() override;
};

// On the sponge: each mud patch it touches fades and counts once.
class SpongeColl : public DropTarget {
public:
    SpongeColl() : DropTarget(Who().own_name("Sponge").other_tag("Dirt")) {}

protected:
    void hit(Collider& patch) override;
};

// The apple, put on the plate ("Applea").
class AppleDrag : public SnapToSlotDrag {
protected:
    void pressed() override;
    void released() override;
    void placed(Object& slot) override;
};

// The star sticker, kept on the screen.
class StarStickerDrag : public StickerDrag {
protected:
    void follow(Vec3 target) override;
};

}  // namespace nestling
