#pragma once
// The mom dressing ("MomDressing"): a shelf of six category icons, "Image1".."Image6" (the
// number in each name its category), carried onto the mother ("BabyCol", see MomDressCol):
//
//   n  category  piece changed                     variant num            flag   guide
//   1  crown     Hat                               "Crown/" + num         pick2  2
//   2  hair      Hair (OldHair hidden)             "hairMom/hair" + num   pick4  0
//   3  glasses   Glasses                           "Galsses/" + num       pick3  3
//   4  shrug     skirt                             "shrug/shrug" + num    pick5  0
//   5  dress     Dress (OldShirt hidden)           "dress/dress" + num    pick1  1
//   6  bag       Bags[num - 1] alone shown         (objects)              pick4  4
//
// A drop puts the first variant on and opens the list; a release anywhere opens the list too
// (BabyDressDrag). The guide goes round MainItems[IndicationSequence] until pick1..pick5 are
// set, then points at one of the first four icons at random. The first Next opens the reward
// board, the second goes to the hub, later ones do nothing.
#include <vector>

#include "kit/drop_target.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"
#include "progress/selling_controller.h"

namespace nestling {

class AudioSource;

class MomDressing : public MiniGameController<MomDressing, SellingController> {
public:
    static constexpr int kCategories = 6;
    static constexpr int kRandomPointers = 4;
    static constexpr float kTalkFirstWait = 1.0f;
    static constexpr float kTalkPause = 6.0f;
    static constexpr const char* kInterstitial = "Mom DressUp";

    enum Category { kCrown = 1, kHair, kGlasses, kShrug, kDress, kBag };

    // The icons by guide index: dress, crown, glasses, bag, shrug, then the hair, which the
    // guide never reaches (content arms it from the start).
    std::vector<Ref<Object>> MainItems;
    Ref<Object> IndiObj;     // the guide: child k points at MainItems[k]
    Ref<Object> indication;  // the drag hint, hidden once the crown icon is used
    Ref<Object> IndiHair, IndiGLasses, IndiSkirt, IndiShirt;
    Ref<Object> Scrollers;             // the panel of the lists
    std::vector<Ref<Object>> Scoller;  // the lists, by category - 1
    Ref<Object> GreyLayer;
    Ref<Object> Mom;  // "MomDressIdle"
    Ref<Object> Dress, OldShirt, skirt, Hair, OldHair, Glasses, Hat;
    std::vector<Ref<Object>> Bags;
    std::vector<Ref<Object>> DressShine, HatShine, Glassesshine, BagShine, HairShine, PantShine;
    Ref<Object> VideoPanel, UnlockPanel;
    std::vector<Ref<AudioSource>> MomExp;  // her lines (3)

    int IndicationSequence = 0;
    int counterBtn = 0;  // not read
    bool pick1 = false, pick2 = false, pick3 = false, pick4 = false, pick5 = false, pick6 = false,
         Check1 = false;  // not read

    MomDressing();

    void GridEnter(int i);
    void FalseObject();
    void FalseObjectbag();
    void FalseObjectDress();

    void DressChange(int num);
    void HatChange(int num);
    void GlassesChange(int num);
    void BagsChange(int num);
    void SkirtChange(int num);
    void HairChange(int num);

    void NextItembtnClick();
    void IndicationPlay();
    void BtnsClicked(int i);
    void LockedBrasletIndex(int num);
    void CrossVideo();
    void CrossUnlock();
    void CrossNeedMore();
    void ShareScreenGame();
    void NextBtn() override;

    void MomExpPlay();
    // The first variant of category n on the mother, the guide and the flag, as a drop does;
    // other numbers change nothing.
    void put_first_piece(int n);

protected:
    void begin() override;
    void board_opened() override;
    void purchase_sound() override;

private:
    Routine BabyTalk();
    // A variant tap of category c: its ring, its piece, the guide, the flag, the effects.
    void change(Category c, int num);
    void put_on(Category c, int num);
};

// The drop target on the mother ("BabyCol"): the first overlap after an icon is pressed.
class MomDressCol : public DropTarget {
public:
    static inline Ref<MomDressCol> instance;

    std::vector<Ref<Object>> DressingItems;     // her pieces, by category - 1; the shrug at 6
    std::vector<Ref<Object>> DressingScroller;  // the lists, by category - 1
    bool once = false;                          // armed by a press on an icon
    int count = -1;                             // not read

    void start() override;
    void on_destroy() override;
    Object* list(int n) const;

protected:
    void hit(Collider& icon) override;
};

}  // namespace nestling
