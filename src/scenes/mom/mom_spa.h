#pragma once
// The mom spa ("MomSpa"): the mother lies on the spa bed and the player pampers her in three
// steps in a fixed order, each with its own tool:
//
//   soap    rub the soap over her: its scrubbing area "soapColl" soaps each foam patch once
//           (32 make a full bar); at the 27th the step ends, so the bar reads 27/32 at most
//   shower  spray the soap bubbles off: each bubble fades in three hits (alpha 1, 0.45, -0.1)
//           and is gone on the third; each one gone adds 0.05 to the bar and wets her (the
//           water overlay to alpha 1); the 20th ends the step
//   towel   wipe her dry: each new touch of the towel lowers the water's alpha by 0.2 (six in
//           float from 1), and the first touch that finds her dry ends the step
//
// then Next and the reward board, which both lead on to the hair spa ("MomHairSpa").
//
// Cucumber slices may lie on a plate: dragged onto her eyes ("Slice1Face", "Slice2Face"), each
// shows there; the one on "Slice2Face" arms the soap step again, which while a step runs adds
// nothing a player sees. Tapped off her eyes (sliceOut), the second one arms the shower step.
//
// Each step's tool becomes draggable when its step begins and stops being so (collider and drag
// gone) when it ends, then slides to its parking place in 0.5 s. The parking places are local,
// in the units of each tool's parent; the content places the parents so that they fall on the
// shelf.
#include <vector>

#include "kit/drop_target.h"
#include "platform/core/ref.h"
#include "progress/mini_game.h"
#include "scenes/mom/spa_steps.h"
#include "scenes/mom/spa_tool_drag.h"

namespace nestling {

class AudioSource;
class Image;

class MomSpa : public MiniGameController<MomSpa>, public MomVoice {
public:
    static constexpr float kTotalPatches = 32.0f;
    static constexpr int kPatchesToClear = 27;  // the soap step ends above 26
    static constexpr int kBubbles = 20;
    static constexpr float kBubbleStep = 0.05f;
    static constexpr float kParkSeconds = 0.5f;
    static constexpr float kBannerDelay = 1.5f;
    static constexpr const char* kPlacement = "Mom Spa Scene";
    static constexpr const char* kHairSpa = "MomHairSpa";
    // Where the tools park when their step is over, local in their parents' units.
    static constexpr Vec3 kSoapParked{-3.0f, 27.5f, 0.0f};
    static constexpr Vec3 kShowerParked{11.0f, -151.0f, 0.0f};
    static constexpr Vec3 kTowelParked{303.0f, -174.0f, 0.0f};
    // Where a slice tapped off her eyes goes, local in its parent's units.
    static constexpr Vec3 kSliceGone{-80.0f, 702.0f, 0.0f};

    // The tools: each child 0 its hint. The shower's child 1 is the spraying shower, whose
    // child 0 is its water; the towel's child 1 is the towel in use.
    Ref<Object> Soap, Shower, Towel;
    Ref<Object> BarBg;  // the bar's frame, shown while a step runs
    Ref<Image> Bar;     // its fill
    float total = kTotalPatches;
    float Barfill = 0.0f;                 // the soap bar's fill
    std::vector<Ref<Object>> SoapBubble;  // tag "Shower", colliders off until the shower
    Ref<Object> WaterDrop;  // the water overlay: tag "water", alpha 0, collider off at first
    Ref<Object> MomSlice1, MomSlice2;  // slices on her eyes that a tap takes off
    Ref<Object> Arrow1, Arrow2;        // pointers at them
    Ref<Object> slice2;                // not read
    Ref<Object>& NextbtnImage = Next;
    int count = 0;  // slices tapped off

    MomSpa();

    // The steps.
    void SoapTime();
    void SoapBack();
    void ShowerTime();
    void ShowerBack();
    void TowelTime();
    void ToweBack();

    // A slice tapped off her eyes: num 1 or 2 (any other only clicks and counts).
    void sliceOut(int num);
    void After1slice() {}
    void HairspaTime();

    // One of the mother's lines, picked at random.
    void MomExpPlay() const { MomVoice::MomExpPlay(engine()); }

protected:
    void begin() override;

private:
    // The three effects, then the bar hidden and emptied.
    void finish_step();
    // The tool parks in kParkSeconds; then `next` (a step of this controller) begins.
    void park(Object& tool, Vec3 at, void (MomSpa::*next)());
    void arm(Object* tool);
};

// The spa tools' drag: the soap and the cucumber slices hide their hint while held (the soap's
// squeak stops on release); the shower sprays with its sound; the towel is held open.
class MomSpaDrag : public SpaToolDrag {
public:
    static inline Ref<MomSpaDrag> instance;  // the last one started

    MomSpaDrag();
    void start() override;
};

// On the soap's scrubbing area: every foam patch it touches is soaped once.
class SoapColl : public DropTarget {
public:
    SoapColl() : DropTarget(Who().own_name("soapColl").other_tag("Soap")) {}

    Ref<Object> SoapMasks;  // the parent of the foam patches

protected:
    void hit(Collider& patch) override;
};

// On the shower's spray: every hit fades a bubble; the third takes it off.
class ShowerColl : public DropTarget {
public:
    static constexpr float kFade = 0.55f;
    static constexpr float kWet = 0.5f;

    ShowerColl() : DropTarget(Who().own_name("ShowerColl").other_tag("Shower")) {}

    Ref<Object> WaterDrop;  // the water overlay

protected:
    void hit(Collider& bubble) override;
};

// On the towel: every new touch of the water overlay dries her a step.
class TowelCol : public DropTarget {
public:
    static constexpr float kDry = 0.2f;
    static constexpr int kVibrateMs = 40;

    TowelCol() : DropTarget(Who().own_name("Towel").other_tag("water")) {}

protected:
    void hit(Collider& water) override;
};

// On each of her eyes, "Slice1Face" and "Slice2Face": a cucumber slice dragged there stays.
class SliceColl : public DropTarget {
public:
    SliceColl() : DropTarget(Who().other_tag("Slice")) {}

    int count = 0;  // slices put on; not read

protected:
    bool answers(const Object& other) const override;
    void hit(Collider& slice) override;
};

}  // namespace nestling
