#pragma once
// The baby dressing ("BabyDressing"): the player dresses the baby from a wardrobe of seven
// category items, "Image1".."Image7" (tag "Items"), the number in each name its category:
//
//   n  category  first piece on the baby   guide index  flag (GameManager)  variants
//   1  bib       "bib/8"                   4            pick6              "bib/" + num
//   2  dress     "dressbaby/dress1"        1            pick1              "dressbaby/dress" + num
//   3  hat       "headwear/1"              2            pick2              "headwear/" + num
//   4  glasses   "glasses/1"               3            pick3              "glasses/" + num
//   5  soother   "pacifier/1"              4            pick4              "pacifier/" + num
//   6  toy       "toy/toy9"                0            pick1              "toy/toy" + num
//   7  shoes     "shoes/Shoe1"             0            pick5              "shoes/Shoe" + num
//
// Dropping an item on the baby ("BabyCol", see BabyDressingColl) puts its first piece on and
// opens its list of variants; releasing it anywhere opens the list too (BabyDressDrag). A tap
// on variant num changes the piece at once, lights that variant's highlight (entry num - 1 of
// the list's highlights; the toy list's entry num) and moves the guide like the drop; the
// variant handlers of the bib and the toy set no flag. Closing the list shows the guide at
// MainItems[IndicationSequence] and arms that item, until pick1..pick5 are all set: then the
// guide points at one of the first four items at random. Next shows at the first list; the
// first Next opens the reward board, the second goes to the hub. The outfit is not saved;
// purchases are.
#include <array>
#include <string>
#include <vector>

#include "kit/drop_target.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"
#include "progress/selling_controller.h"

namespace nestling {

class AudioSource;
class Image;

class BabyDressing : public MiniGameController<BabyDressing, SellingController> {
public:
    static constexpr int kCategories = 7;
    static constexpr int kGuidedItems = 5;  // the guide goes round MainItems[0..4]
    static constexpr int kRandomPointers = 4;
    static constexpr float kBabyTalkFirstWait = 1.0f;
    static constexpr float kBabyTalkPause = 6.0f;

    // The categories, by the number in their item's name.
    enum Category { kBib = 1, kDress, kHat, kGlasses, kSoother, kToy, kShoes };

    Ref<Object> UnicornBabby;  // the baby: "BabyDressUpIdel", "BabyDressUpHappy"
    // The wardrobe's items in guided order: dress, hat, glasses, soother, shoes, then the bib
    // and the toy, which the guide never reaches (content arms them from the start). Each has
    // a collider and a BabyDressDrag, switched on when the guide reaches it.
    std::vector<Ref<Object>> MainItems;
    Ref<Object> IndicationObj;         // the guide: child i points at MainItems[i]
    Ref<Object> indication;            // the drag hint, hidden by the first dress
    Ref<Object> HatIndi;               // the hint on the baby, hidden by the first drop
    Ref<Object> Scrollers;             // the panel of the variant lists, hidden at first
    std::vector<Ref<Object>> Scoller;  // the lists in it, by category number - 1
    Ref<Object> GreyPanel;             // dims the room while a list is open
    Ref<Object> Dress, hat, Glasses, soother, Bib, Shoes, toy;  // the pieces on the baby
    // The highlight frames of each list's variant buttons.
    std::vector<Ref<Object>> DressShine, HatShine, GlassesShine, SootherShine, bibShine, ShoeShine,
        Toyshine;
    std::vector<Ref<Object>> ToyCLick;  // the room's toys; each wiggles when tapped
    Ref<Object> UnlockPanel, VideoPanel;
    std::vector<Ref<AudioSource>> babsounds;  // the baby's voice (7)

    int counterBtn = 0;  // the last lock overlay tapped; not read
    int IndicationSequence = 0;
    bool pick1 = false, pick2 = false, pick3 = false, pick4 = false, pick5 = false;  // not read
    bool Check1 = false;                                                             // not read

    BabyDressing();

    // What BabyDressDrag and BabyDressingColl call.
    void GridEnter(int n);  // n is not used
    void FalseObject();

    // The variant buttons (num from 1).
    void DressChange(int num);
    void HatChange(int num);
    void GlassesChange(int num);
    void SootherChange(int num);
    void BibChange(int num);
    void ToyChange(int num);
    void ShoesChange(int num);

    void NextItembtnClick();  // a list's close button
    void IndicationPlay();
    void ToysClicked(int num);  // room toy num (1..)
    void BtnsClicked(int i);
    void ShareScreenGame();

    void LockedBrasletIndex(int num);
    void CrossUnlock();
    void CrossNeedMore();
    void CrossVideo();

    void babysoundsPlay();

    // The piece on the baby of category n (1..7); nullptr outside.
    Object* piece(int n) const;
    // Puts the first piece of category n on (its picture, the guide, the flag); other numbers
    // change nothing. The drop on the baby calls it.
    void put_first_piece(int n);

protected:
    void begin() override;
    void board_opened() override;
    void purchase_sound() override;

private:
    // A baby sound every 7 s for the life of the scene, the first after 1 s.
    Routine BabyTalk();
    // A variant tap: the highlight, the picture, the guide, the flag and the effects.
    void change(Category c, int num);
};

// The drop target on the baby ("BabyCol"): an item tagged "Items" that begins to overlap it
// puts its first piece on and opens its list.
class BabyDressingColl : public DropTarget {
public:
    static inline Ref<BabyDressingColl> instance;

    std::vector<Ref<Object>> DressingItems;     // the pieces on the baby, by category - 1
    std::vector<Ref<Object>> DressingScroller;  // the variant lists, by category - 1
    int count = -1;                             // not read

    BabyDressingColl() : DropTarget(Who().other_tag("Items")) {}
    void start() override;
    void on_destroy() override;

    void IndiOff();
    // The piece and the list of category n (1..); nullptr outside the arrays.
    Object* piece(int n) const;
    Object* list(int n) const;

protected:
    void hit(Collider& item) override;
};

// The number in a wardrobe item's name after its first five characters ("Image4" is 4); 0 when
// what follows is not a number.
int item_number(const std::string& name);

}  // namespace nestling
