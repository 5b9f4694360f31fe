#pragma once
// The ironing ("PressingScene2"): five crumpled clothes come onto the ironing board one after
// another. The child may spray water on them and drags the iron over each one; the iron brings
// out the cloth's smooth look wherever it passes (DrawablePressing), and once three quarters
// of the crumpled pixels are smooth the whole cloth turns smooth and slides away. After the
// second cloth Next and the reward board appear, and Next leads on to the folding; after the
// fifth the scene celebrates and offers the board again.
//
// Content builds every object (content/housework/ironing_content.h).
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

class AudioSource;
class ParticleSystem;

// The base keeps Next, the reward board (StarsClick), the coin counter and NextCount (not
// read); Next loads "FoldingScene", Home the hub.
class IronScene : public MiniGameController<IronScene> {
public:
    static constexpr int kClothes = 5;
    static constexpr int kBoardAfter = 2;  // the cloth after which Next and the board appear
    static constexpr const char* kPlacement = "Iron Scene";
    static constexpr float kBannerDelay = 1.5f;
    // A cloth comes onto the board and leaves it, in its parent's units.
    static constexpr Vec3 kOnBoard{-0.029f, 0.002f, 0};
    static constexpr float kArriveSeconds = 0.6f;
    static constexpr Vec3 kAway{-3.559f, 0, 0};
    static constexpr float kLeaveSeconds = 0.8f;
    static constexpr float kNextClothDelay = 1.3f;  // after a cloth has left
    // Where the iron rests between strokes and between clothes (local, world units).
    static constexpr Vec3 kIronHome{3.79f, 0.2125f, 0};

    std::vector<Ref<Object>> Dresses;  // waiting off the board, each with a DrawablePressing
    int DressCounter = 0;              // clothes brought so far: the current one's number
    Ref<Object> Iron;                  // "Iron": a collider, off between clothes; child 0 steam
    Ref<Object> ArrowPress;            // the hint at the iron
    Ref<ParticleSystem> shower;        // the water spray
    Ref<AudioSource> ShowerSound, IronSound;

    IronScene();

    // The next cloth comes onto the board, or, after the fifth, the scene celebrates.
    void DressCome();
    // Makes the iron draggable for the cloth on the board (once).
    void DragAdd();
    // The cloth on the board is ironed: called by its ironing surface.
    void DressOut();

protected:
    void begin() override;

private:
    Object* current() const;
    Routine arrive(Ref<Object> cloth);
    Routine leave(Ref<Object> cloth);
};

}  // namespace nestling
