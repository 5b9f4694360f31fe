#pragma once
// The mom makeover ("MomMakeOver"): the mother's face close up, a row of category buttons and
// one list of variants at a time. Category num (1 blush, 2 eye shadow, 3 eyebrows, 4 lipstick,
// 5 earrings, 6 lenses, 7 necklace) opens Scrollers[num - 1]; a variant applies at once and
// lights its ring. What each does besides:
//
//   blush       shows Next (the only way Next shows)
//   eye shadow  the open-eye shadow and the matching closed lids; the bare closed lid is hidden
//               and scaled to nothing for good
//   eyebrows    the brow layer is always shown; only its picture changes
//   lipstick    the bare lips go clear
//   lenses      both irises take the lens; the bare ones go clear
//
// A hand points at the category buttons 1.2 s after the start until a list opens, another at
// the list 1.2 s after it opens until a variant is chosen. The first Next opens the reward
// board, later ones go to the hub; each plays a task line, a praise line and a celebration.
#include <vector>

#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/timing/routine.h"
#include "progress/selling_controller.h"

namespace nestling {

class AudioSource;

class MomMakeOver : public MiniGameController<MomMakeOver, SellingController> {
public:
    static constexpr float kHandDelay = 1.2f;
    static constexpr float kBannerDelay = 1.5f;
    static constexpr float kTalkFirstWait = 1.0f;
    static constexpr float kTalkPause = 6.0f;
    static constexpr const char* kInterstitial = "Mom MakeOver";

    Ref<Object> GridSelection;           // the panel of the lists
    std::vector<Ref<Object>> Scrollers;  // a list per category, by category - 1
    Ref<Object> Hand1, Hand2;            // at the category buttons; at the open list
    // The make-up layers on her face; all but EyeBrow hidden at first.
    Ref<Object> Blush, Eyeshade, CloseEyeShade, EyeBrow, LipSticks, Earings, Lense1, Lense2,
        Neclace;
    Ref<Object> OldLipstick, OldLense1, OldLense2, OldCloseEye;  // the bare looks
    // The variants of each category, by variant - 1 (CloseShades match EyeShades).
    std::vector<Sprite> Blushes, EyeShades, CloseShades, EyeBrows, Lipsstick, Earing, Lenses,
        Neclaces;
    // The rings of each list's variants (image on: chosen).
    std::vector<Ref<Object>> BlushShine, EyeshadeShine, BrowsShine, LipsShine, EaringShine,
        LenseShine, NeclaceShine;
    Ref<Object>& Nextbtn = Next;
    std::vector<Ref<AudioSource>> MomExp;  // her reactions (3)

    MomMakeOver();

    void DelayAdShow();
    void OnHand1();
    void OtherHandOn();
    void GridSelectionMakeUp(int num);  // a category button, num 1..7
    void FalseObject();

    // The variant buttons (num from 1).
    void ChangesBlueshes(int num);
    void ChangesEyeShades(int num);
    void ChangesEyeBrows(int num);
    void ChangesLipStick(int num);
    void ChangesEarings(int num);
    void ChangesLenses(int num);
    void Neclacechange(int num);

    void FalseBlushShine();
    void FalseShadesShine();
    void FalseBrowsShine();
    void FalseLipsShine();
    void FalseLEaringShine();
    void FalseLenseShine();
    void FalseNeclaceShine();

    void NextBtn() override;
    void LockedItems(Object& tapped, int price) override;

    void MomExpPlay();

protected:
    void begin() override;
    void board_opened() override;
    void purchase_sound() override;

private:
    // One of her lines every 7 s, the first after 1 s.
    Routine BabyTalk();
    // Lights ring num - 1 of `shines` alone; false when num is outside `variants`, whose
    // handler then changes nothing.
    bool choose(std::vector<Ref<Object>>& shines, const std::vector<Sprite>& variants, int num);
};

}  // namespace nestling
