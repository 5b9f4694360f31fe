#pragma once
// The hospital checkup ("HospitalScene"): the pregnant mother sits in the doctor's room and the
// player runs four examinations in a fixed order, each with an instrument that hops out of the
// tray and waits to be dragged to the mother:
//
//   1 blood pressure  the cuff onto her arm ("BpCollider"); the meter pops up; four presses of
//                     the pump bulb, each running the readout 40, 60, 90, 98
//   2 temperature     the thermometer into her mouth ("ThermoColl"); the readout panel counts
//                     up 40, 60, 90, 98 while she holds it
//   3 gel             the tube onto her belly ("GelCol") squeezes out a blob; rubbing the blob
//                     over the belly area "gelend" spreads the gel "gelend2" (scale +10 a rub,
//                     up to 80) and fills the gel bar
//   4 scan            the ultrasound stand rolls in; every time the probe enters the belly the
//                     baby shows on its screen (only while the probe is on), the gel fades by
//                     0.08 and the scan bar fills; with the gel gone the scan is done
//
// then the reward board, whose coins lead on to "DeliveryScene" (as does Next).
//
// Positions the code moves things to are local, in the units of each instrument's holder
// (canvas units: 80 to a world unit at the holder's scale 1); the scene content places the
// holders so that these spots fall on the tray, the arm, the mouth and the belly.
#include <array>
#include <string>
#include <vector>

#include "kit/drop_target.h"
#include "kit/return_home_drag.h"
#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

class AudioSource;
class Button;
class Image;
class Text;

class HospitalScene : public MiniGameController<HospitalScene> {
public:
    static constexpr int kPumpPresses = 4;
    static constexpr float kBannerDelay = 1.5f;
    static constexpr float kEndPause = 3.0f;
    static constexpr const char* kPlacement = "Hospital Scene";
    static constexpr int kLightOff = 1;
    static constexpr int kLightOn = 2;
    // Where each instrument goes on the mother, and the stand's stop and its place off screen,
    // local in their holders' units.
    static constexpr Vec3 kCuffOnArm{-206.0f, 27.0f, 0.0f};
    static constexpr Vec3 kThermometerInMouth{-151.5f, 143.2f, 0.0f};
    static constexpr Vec3 kTubeOnBelly{85.5f, -39.0f, 0.0f};
    static constexpr Vec3 kStandIn{72.0f, 54.0f, 1.0f};
    static constexpr Vec3 kStandOut{1103.0f, 38.0f, 1.0f};

    Ref<Object> Mom;  // animation states "MomIdle", "MomTemIdle", "MomyMenuIdle"
    // [0] the cuff (tag "Operatus", child 2 its hint), [1] the thermometer (tag "Therma",
    // child 0 its hint), [2] the gel tube (tag "Gel", child 0 its hint), [3] the scanner stand.
    std::array<Ref<Object>, 4> ChecingObjects;
    Ref<Object> Scanner;  // the probe's handle "ScannerObj"; its child has tag "Scanner"
    Ref<Object> ScannerArrow;
    Ref<Object> Meter;  // the blood-pressure meter, scale 0 until the cuff is on
    Ref<AudioSource> BpPhus;
    Ref<Button> pump;
    Ref<Text> bprate;
    int bpint = 0;
    Ref<Object> ThermoMeter;
    Ref<Object> Barfill;      // the gel bar
    Ref<Object> Scannerfill;  // the scan bar
    // The gel blobs and step buttons of the tap-to-gel way (see GelClick).
    Ref<Object> GelImage, GelImage1, GelImage2, GelImage3;
    std::vector<Ref<Button>> Btns;
    std::array<Ref<Object>, 4> Tick;  // the done ticks of the four steps
    Ref<Object> LightOn;
    int light = kLightOff;
    int Bp = 0;                                                 // pump presses
    int Btnint = 0;                                             // the current step, 1 to 4
    int Gelint = 0;                                             // gel taps of the tap-to-gel way
    Ref<AudioSource> Bpvoice, Temper, Tubevoice, Scannervoice;  // each step's announcement
    Ref<AudioSource> MomSound;  // the mother's reaction to seeing her baby

    // Next leads to the delivery.
    HospitalScene();

    // Brings out instrument i (1 to 4) and announces its step.
    void CheckUpBtn(int i);
    // The pump bulb. Each press pumps and runs its own readout; the fourth ends the step.
    void BpPress();
    // The tap-to-gel way: each tap on the gel buttons spreads the next blob; the fourth ends.
    void GelClick();
    // The scan is done: praise, the last tick, and 3 s later Next and the reward board.
    void EndSequence();

    // The light switch.
    void LightOnOff();

    // For the targets: instrument i (0 to 3), the done tick of a step (0 to 3), and the
    // mother's animation.
    Object* instrument(int i) const { return ChecingObjects[static_cast<std::size_t>(i)].get(); }
    void show_tick(int step);
    void play_mom(const std::string& state);

protected:
    void begin() override;

private:
    // Instrument o hops out of the tray to `over`, drops to the spot where it waits, and there
    // becomes a tool with its hint (child `hint`) showing.
    Routine hop_out(Object* o, Vec3 over, Vec3 spot, std::size_t hint);
    Routine roll_in_stand();
    Routine bp_readout(int generation);
    Routine put_away_cuff();
    Routine end_sequence();

    // Bumped to stop the running readouts: a readout started under an older number ends at its
    // next step. (Stopping every routine would also end the coin counter.)
    int readout_generation_ = 0;
};

// The instruments' draggable, added when their step begins with the instrument's hint in its
// settings (hidden while held): a return-home tool that follows at z 1. (A scanner would take
// a rail and the gel-tap pointer "Arrow3" in its settings; the probe here has ScannerDrag.)
class DragFood : public ReturnHomeDrag {
protected:
    void follow(Vec3 target) override;
};

// The ultrasound probe's handle: a return-home tool that keeps its draw order, hides the scanner
// pointer (its settings' hint) while held, and moves only within the box beside the belly.
class ScannerDrag : public ReturnHomeDrag {
public:
    static constexpr float kMinX = -0.5f, kMaxX = 0.85f;  // world units
    static constexpr float kMinY = -1.39f, kMaxY = -0.64f;

    ScannerDrag() { settings.raise_order = false; }

protected:
    void follow(Vec3 target) override;
};

// On the mother's arm ("BpCollider"): the cuff (tag "Operatus") goes on.
class BpCollider : public DropTarget {
public:
    static constexpr float kMeterScale = 58.9f;

    BpCollider() : DropTarget(Who().own_name("BpCollider").other_tag("Operatus")) {}
    Ref<Object> Meter;
    Ref<Object> BpOperates;  // carries the pump's button

protected:
    void hit(Collider& cuff) override;

private:
    Routine meter_up();
};

// On the mother's mouth ("ThermoColl"): the thermometer (tag "Therma") goes in and the
// temperature is read.
class ThermoCollider : public DropTarget {
public:
    ThermoCollider() : DropTarget(Who().own_name("ThermoColl").other_tag("Therma")) {}
    Ref<Object> Mom;
    Ref<Object> ThermoMeter;
    Ref<Text> temprate;
    int tempint = 0;

    // The readout is done: praise, and the panel and the thermometer go.
    void ThermoOut();

protected:
    void hit(Collider& thermometer) override;

private:
    // The panel comes up, the readings count up, and the thermometer comes out.
    Routine readout();
    Routine take_out();
};

// On the belly ("GelCol"): the gel tube (tag "Gel") squeezes out the blob; the probe (tag
// "Scanner") shows the baby while it is on the belly and wipes the gel off entry by entry.
class Gelcol : public DropTarget {
public:
    static constexpr float kWipe = 0.08f;  // gel alpha and scan bar per probe entry
    static constexpr int kVibrateMs = 40;

    static inline Ref<Gelcol> instance;

    Gelcol() : DropTarget(Who().own_name("GelCol")) {}
    Ref<Object> Gel1;       // the gel blob "gel", its 3D trigger off until it is squeezed out
    Ref<Object> GelObj;     // the tube's holder
    Ref<Object> BabyImage;  // the ultrasound picture: animated, alpha 0; child 0 an extra
    Ref<Object> Machine;    // the scanner stand
    Ref<Object> Mom;
    Ref<Object> ArrowtoRub, ArrowForScan;
    Ref<Image> Bar;  // the scan bar's fill
    int BabyImageCounter = 0;

    void start() override;

protected:
    bool answers(const Object& other) const override;
    void hit(Collider& other) override;
    void left(Collider& other) override;

private:
    void tube_on(Object& tube);
    Routine squeeze();
    void probe_on(Collider& probe);
    void baby_picture(bool shown);
};

// On the gel blob, a 3D trigger: each entry into the belly area "gelend" spreads the gel on the
// belly ("gelend2") a step, until it has grown to full size; the entry after that ends the step.
class GellColider : public DropTarget {
public:
    static constexpr float kFullScale = 80.0f;
    static constexpr float kGrowth = 10.0f;
    static constexpr float kBarStep = 0.125f;
    static constexpr int kVibrateMs = 40;

    Ref<Image> Bar;  // the gel bar's fill
    Ref<AudioSource> RubbingSound;

protected:
    void hit(Collider& other) override;
    void left(Collider& other) override;
};

}  // namespace nestling
