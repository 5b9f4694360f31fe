#pragma once
// The baby bath ("BathScene"): the baby sits in the tub and the player works through five steps
// in a fixed order, each tool arriving when the step before has ended:
//
//   germs   drag the magnifier over the baby; where it meets a "suit" area the germ pop-up
//           opens; tap its five germs (the germ bar reads 0.2 per germ)
//   soap    rub the soap over the baby: each of the 38 foam patches counts once; the step ends
//           in the update after the 38th, with the soap bar at exactly 1
//   shower  each new overlap of the shower with the drops overlay raises its alpha by 0.2; from
//           alpha 0 five entries fill it, the sixth ends the step (holding still counts once)
//   towel   each new overlap lowers the overlay's alpha by 0.09: twelve wipes bring it to
//           -0.08 in float, the thirteenth ends the step
//   toys    tap toys into the tub; Next shows from the first toy; the eighth toy, or the first
//           Next, opens the reward board; a second Next goes to the hub
//
// Only one tool is draggable at a time: its drag behaviour is added when its step begins and
// removed, with its collider, by its drop target when the step ends. Content builds every
// object (content/baby/bath_content.h) and hands this controller its references.
#include <vector>

#include "kit/drop_target.h"
#include "kit/return_home_drag.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"
#include "progress/selling_controller.h"

namespace nestling {

class AudioSource;
class Button;
class Image;
class ParticleSystem;

class BabyBath : public MiniGameController<BabyBath, SellingController> {
public:
    static constexpr int kGerms = 5;
    static constexpr int kToys = 8;
    static constexpr float kSoapPatches = 38.0f;
    static constexpr int kGermVibrateMs = 40;
    static constexpr float kBabyTalkFirstWait = 1.0f;
    static constexpr float kBabyTalkPause = 6.0f;
    // Where the rinse leaves the shower (its local position, canvas units): content places the
    // shower's holder so that this is its hook.
    static constexpr Vec3 kShowerParked{-455.0f, -315.0f, 1.0f};

    // The three tools: [0] the soap "Soap" (child 2 its hint), [1] the shower "shower" (its own
    // interface layer, collider off at first; child 1 its hint), [2] the towel "towel" (child 0
    // its hint).
    std::vector<Ref<Object>> Objects;
    Ref<Object> Baby;       // animation states "babygerms", "babysoap", "babyshower", "babydile"
    Ref<Object> Magnifire;  // the magnifier "scanner" (3D trigger; child 0 its hint)
    Ref<Object> GermsPop;   // the germ pop-up, hidden at first
    std::vector<Ref<Button>> germs;  // its five germ buttons; germ k calls GermsKilling(k)
    Ref<Image> Bar;                  // the germ bar's fill
    Ref<Object> ArrowsForGerms, Indi1, Indi2;  // germ-step pointers, hidden at the first germ
    Ref<AudioSource> KilGerms;
    Ref<Object> soapmask;  // parent of the 38 foam patches (tag "Soap", a mask and a collider)
    Ref<Object> SoapBar, ShowerBar, TowelBar;  // bar frames, hidden at first
    Ref<Image> BarSoap, BarShower, BarTowel;   // their fills
    Ref<Object> Drops;        // the water-drops overlay (tag "Shower"; child 0 follows its alpha)
    Ref<Object> Toys;         // the toy panel, hidden at first
    Ref<Object> ToysContent;  // the scrolling content of the toy grid
    std::vector<Ref<Button>>
        Toybtn;                     // toy k calls ToysOn(k); its grandparent's image marks it used
    std::vector<Ref<Object>> toys;  // the toys in the tub, hidden at first
    Ref<Object> ArrowToyGrid;
    Ref<Object> Grid;
    Ref<Object>& NextBtntrue = Next;  // the Next button
    Ref<Object> UnlockPanel, VideoPanel;
    std::vector<Ref<AudioSource>> babsounds;  // the baby's voice (7)

    int germscounter = 0;
    float BarFill = 0.0f;
    float SoapFill = 0.0f;
    float totalsoap = kSoapPatches;
    float totalshower = 1.0f;  // set on start; not read
    float count = 0.0f;        // set on start; not read
    bool check = false;        // the soap step has ended
    int Toycount = 0;
    int counterBtn = 0;  // the last lock overlay tapped; not read

    // Next: the first press opens the board, the second goes to the hub; no click sounds; the
    // coin counter is refreshed every frame.
    BabyBath();
    void update() override;

    // Steps.
    void GermsOpen();
    void GermsKilling(int num);  // num 1..5
    void ObjectBtn(int num);     // brings the next tool: 1 soap, 2 towel, 3 toys
    void SoapBack();
    void ShowerTime();
    void ShowerBack();
    void TowelTime();
    void TowelBack();
    void ToysOn(int num);  // num 1..8
    void StarsCome();

    // Bindings of the scene content.
    void LockedBrasletIndex(int num);
    void CrossUnlock();
    void Crossvideo();

    // One of the baby's sounds, picked at random.
    void babysoundsPlay();

protected:
    void begin() override;
    void board_opened() override;
    void purchase_sound() override;

private:
    // A baby sound every 7 s for the life of the scene, the first after 1 s.
    Routine BabyTalk();
    // The tools come and go; each leads on to the next step when it is there.
    Routine magnifier_arrives();
    Routine soap_arrives();
    Routine soap_leaves();
    Routine shower_parks();
    Routine towel_arrives();
    Routine towel_leaves();
    Routine toys_show_themselves();
    Object* soap_tool() const;
    Object* shower_tool() const;
    Object* towel_tool() const;
    void end_soap_step();
};

// The shower's draggable: it keeps the depth of its offset while dragged, plays no pick-up sound
// and leaves the draw order alone. The bath adds it with the shower's hint (child 1) and its
// layer lifted to 200 while held (6 at rest); the washing scene's "WashingPowder" takes the
// scene's "Arrow" as its pointer, shown while held.
class ShowerDrag : public ReturnHomeDrag {
public:
    static constexpr int kShowerHeldOrder = 200;
    static constexpr int kShowerRestOrder = 6;

    ShowerDrag();

protected:
    void follow(Vec3 target) override;
};

// On the magnifier: where it meets a "suit" area on the baby (3D triggers), it stops being a
// tool and opens the germ pop-up; on "rightbtn" or "leftbtn" it first snaps to a fixed place.
class scanner : public DropTarget {
public:
    scanner() : DropTarget(Who().own_name("scanner").other_tag("suit")) {}

protected:
    void hit(Collider& area) override;
};

// On the soap: each foam patch it touches is soaped once (its mask and collider go off).
class RazorCollider : public DropTarget {
public:
    RazorCollider() : DropTarget(Who().own_name("Soap").other_tag("Soap")) {}

    Ref<Object> Baby;

protected:
    void hit(Collider& patch) override;
};

// On the shower: each new overlap with the drops overlay wets the baby a step more; the first
// overlap that finds the overlay at alpha 1 or more ends the step.
class ShowerCollider : public DropTarget {
public:
    static constexpr float kWetStep = 0.2f;
    static constexpr float kBubblesFade = 1.29f;

    ShowerCollider() : DropTarget(Who().own_name("shower").other_tag("Shower")) {}

    Ref<ParticleSystem> WaterP;
    Ref<Object> bubles;  // the soap bubbles on the baby; child 0 a second bubble picture
    int counter = 0;     // overlaps that wetted the baby; only logged

protected:
    void hit(Collider& drops) override;
};

// On the towel: each new overlap with the drops overlay dries the baby a step; the first overlap
// that finds the overlay at alpha 0 or less ends the step.
class TowelCollider : public DropTarget {
public:
    static constexpr float kDryStep = 0.09f;
    static constexpr int kVibrateMs = 30;

    TowelCollider() : DropTarget(Who().own_name("towel").other_tag("Shower")) {}

protected:
    void hit(Collider& drops) override;
};

}  // namespace nestling
