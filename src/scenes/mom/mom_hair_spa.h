#pragma once
// The hair spa ("MomHairSpa"), after the spa: the mother sits in the salon chair and the player
// washes and dries her hair in three steps in a fixed order, each with its own tool:
//
//   shampoo  rub the bottle over her hair: each spot it touches foams up (35 in all); the bar
//            lags a spot behind (0 after the first, 34/35 at the last) and the 35th ends the
//            step, every spot foamed
//   shower   spray the foam off: each spot fades in three hits (alpha 1, 0.45, -0.1) and is
//            gone on the third; each adds 0.05 to the bar (full at 20) and wets her hair (the
//            wet overlay to alpha 1); the 30th ends the step
//   dryer    blow-dry her hair, side to side: every entry into either side's area blows her
//            hair that way and adds 0.08 to the bar; only the left side dries it (the wet
//            overlay's alpha - 0.08), so from alpha 1 the 13th entry on the left ends it
//
// then Next and the reward board, which both lead back to the hub.
//
// Each step's tool is the only draggable one; at its step's end it loses its drag and collider
// and moves back to the local (0, 0, 0) of its parent (the content's place for it) in 0.5 s.
#include <vector>

#include "kit/drop_target.h"
#include "platform/core/ref.h"
#include "progress/mini_game.h"
#include "scenes/mom/spa_steps.h"
#include "scenes/mom/spa_tool_drag.h"

namespace nestling {

class AudioSource;
class Image;

class MomHairSpa : public MiniGameController<MomHairSpa>, public MomVoice {
public:
    static constexpr int kSpots = 35;
    static constexpr int kRinsed = 30;
    static constexpr float kRinseStep = 0.05f;
    static constexpr float kParkSeconds = 0.5f;
    static constexpr const char* kPlacement = "Mom HairSpa";

    // The tools: each child 0 its hint; the shower's and the dryer's child 1 is the picture in
    // use, whose child 0 is its water or its air.
    Ref<Object> Shampo, Shower, Dryer;
    std::vector<Ref<Object>> Bubbles;  // the foam spots on her hair: tag "Soap", alpha 0 at first
    Ref<Object> BarBg;
    Ref<Image> Bar;
    Ref<Object> Mom;        // animation states "MomHairSpa", "MomHappy2", "MomHappy"
    Ref<Object> DryerAnim;  // the dryer's warm puffs, gone when the drying is done
    Ref<Object>& NextbtnImage = Next;
    float total = 32.0f;   // not read
    float Barfill = 0.0f;  // not read

    MomHairSpa();

    // The steps.
    void ShampoBack();
    void ShowerTime();
    void ShowerBack();
    void DryerTime();
    void DryerBack();

    // One of the mother's lines, picked at random.
    void MomExpPlay() const { MomVoice::MomExpPlay(engine()); }

protected:
    void begin() override;

private:
    // The three effects of a finished step.
    void finish_step();
    // The tool loses its drag and collider and goes back to its place; then `next` begins.
    void park(Object* tool, void (MomHairSpa::*next)());
    void arm(Object* tool);
    // After the drying: the reward board, and an interstitial.
    void board_up();
};

// The hair spa tools' drag: the bottle hides its hint while held (its lather stops on
// release); the shower sprays and the dryer blows, each with its sound.
class MomHairDrag : public SpaToolDrag {
public:
    static inline Ref<MomHairDrag> instance;  // the last one started

    MomHairDrag();
    void start() override;
};

// On the bottle: every spot it touches foams up, once.
class ShampoColl : public DropTarget {
public:
    static constexpr int kVibrateMs = 50;
    static constexpr float kFoamSeconds = 0.6f;

    ShampoColl() : DropTarget(Who().own_name("Shampo").other_tag("Soap")) {}

    int counter = 0;  // spots foamed
    float barfill = 0.0f;

protected:
    void hit(Collider& spot) override;
};

// On the shower's spray: every hit fades a foamed spot; the third takes it off.
class ShowerHair : public DropTarget {
public:
    static constexpr float kFade = 0.55f;
    static constexpr float kWet = 0.5f;

    ShowerHair() : DropTarget(Who().own_name("ShowerColl").other_tag("Soap")) {}

    Ref<Object> WaterDrop;  // the wet-hair overlay

protected:
    void hit(Collider& spot) override;
};

// On the dryer: every entry into the "Left" or "Right" area of her hair blows it that way.
class DryerColl : public DropTarget {
public:
    static constexpr int kVibrateMs = 50;
    static constexpr float kDry = 0.08f;

    DryerColl() : DropTarget(Who().own_name("Dryer")) {}

    Ref<Object> HairLeft, HairRight;  // her hair blown to the left, to the right
    Ref<Object> OldHair;              // her hair as it was
    Ref<Object> WaterDrop;            // the wet-hair overlay

protected:
    bool answers(const Object& other) const override;
    void hit(Collider& area) override;
};

}  // namespace nestling
