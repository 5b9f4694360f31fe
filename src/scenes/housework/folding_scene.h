#pragma once
// The folding ("FoldingScene"), after the ironing: four clothes come onto the counter one at a
// time and the child folds each with four taps. The first two fold its sides over its body,
// the third tucks them under, the fourth turns it into a neat pile that hops into the basket of
// folded clothes. After the third cloth the Next button and the reward board appear; after the
// fourth the scene celebrates. Next and Home go back to the hub.
//
// Content builds every object (content/housework/folding_content.h).
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

// The base keeps Next, the reward board (StarsClick), the coin counter and NextCount (not
// read). To show or hide a picture is to set its colour to white at alpha 1 or 0.
class FoldingScene : public MiniGameController<FoldingScene> {
public:
    static constexpr int kClothes = 4;
    static constexpr int kFolds = 4;       // taps that fold one cloth
    static constexpr int kBoardAfter = 3;  // the cloth after which Next and the board appear
    static constexpr const char* kPlacement = "Folding Scene";
    static constexpr float kBannerDelay = 1.5f;
    // A cloth comes onto the counter, in its parent's units (canvas units).
    static constexpr Vec3 kOnCounter{-148, 16, 0};
    static constexpr float kArriveSeconds = 0.5f;
    // The pile hops from the folded cloth onto the stack, in the cloth's own units.
    static constexpr Vec3 kOnStack{546, 189, 1};
    static constexpr float kHopDelay = 1.0f;
    static constexpr float kHopSeconds = 0.5f;
    static constexpr float kHopHeight = 0.125f;

    // The clothes, waiting off the counter. Each has a picture (its body) and the children:
    // 0 and 1 its sides, each a picture whose own child 0 is that side folded (hidden at first);
    // 2 its folded pile (hidden at first); and a button that takes the taps on it.
    std::vector<Ref<Object>> Dresses;
    std::vector<Ref<Object>> Folded;  // the folded clothes on the stack, hidden at first
    int DressCounter = 0;             // clothes brought so far: the current one's number
    int Foldingcounter = 0;           // taps on the current cloth
    Ref<Object> Arrow;                // the hint at the cloth

    FoldingScene();

    // The next cloth comes onto the counter, or, after the fourth, the scene celebrates.
    void DressCome();
    // A tap on the current cloth: one fold more. Bound to every cloth's button, live from the
    // start, also while the cloth is still coming.
    void FoldingStart();
    // The cloth is folded: the pile hops onto the stack, and the next cloth comes.
    void MovetoPosition();

protected:
    void begin() override;

private:
    Object* current() const;
    Routine hop_onto_stack(Ref<Object> pile);
};

}  // namespace nestling
