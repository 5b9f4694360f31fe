#pragma once
// Baby feeding ("BabyFeeding"): the baby sits in its high chair; the player picks one of seven
// foods from a grid, feeds it, then wipes the baby's face clean with a tissue, and the scene
// starts again in its fed state (GameManager::feedcounter, kept across that reload only).
//
//   snacks   cupcake, donut, ice lolly, ice cream, watermelon: brought to the baby's mouth and
//            bitten three times (a tap each); the third bite finishes it
//   cereal   pour the flour and the water into the bowl, stir, feed three spoonfuls
//            (cereal_bowl.h)
//   milk     take the bottle's cap off, pour the powder and the water in, cap it, shake it,
//            hold it to the baby's mouth (milk_bottle.h)
//   clean    every bite, spoonful and drink smears the face a little more (DirtIsOn); then the
//            tissue comes, each wipe lowers a smear's alpha by 0.1 (ten per smear in float:
//            1 - 10 x 0.1 reads just below 0) and the cleaning completes in the update after the
//            last smear reaches alpha <= 0; the scene reloads in its fed state
//
// Next shows once a food is finished (from the start in the fed state); its first press opens
// the reward board, the second goes to the hub. Leaving clears feedcounter (and the hub clears
// it too, for the board's own ways out).
//
// Content builds every object (content/baby/feeding_content.h) and hands this controller its
// references; the draggables are FeedingDrag (feeding_drag.h), most of them added when their
// step begins.
#include <array>
#include <functional>
#include <vector>

#include "kit/drop_target.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"
#include "progress/mini_game.h"

namespace nestling {

class AudioSource;
class Button;
class Image;
class Text;

class BabyFeeding : public MiniGameController<BabyFeeding> {
public:
    static constexpr int kSnacks = 5;
    static constexpr int kBites = 3;
    static constexpr int kSmears = 3;
    static constexpr int kSpoonfuls = 3;
    static constexpr float kHandDelay = 1.4f;
    static constexpr float kBabyTalkFirstWait = 1.0f;
    static constexpr float kBabyTalkPause = 6.0f;
    static constexpr const char* kPlacement = "BabyFeeding";

    // The food grid.
    std::vector<Ref<Button>> FoodBtn;    // 7: snacks 1..5, cereal, milk; child 0 a done mark
    Ref<Object> Gird;                    // the grid panel
    Ref<Object> handindi;                // a hand pointing at the grid, hidden at first
    std::vector<Ref<Object>> FoodItems;  // the 5 snacks (buttons; child 1 a hint), hidden
    std::vector<Ref<Object>> Dirt;       // the 3 smears (tag "Dirt"), hidden and transparent
    Ref<Object> UnicornBaby;  // states "UnicornHappy", "UnicornEating", "UnicornDrinking"
    Ref<Object> Tissuebox;    // child 0 the tissue "TissuePaper", which carries TissueColl

    Ref<AudioSource> VoiceOver;  // the spoken introduction, its object on in the first pass
    Ref<AudioSource> EatingSound;
    std::vector<Ref<AudioSource>> babsounds;  // the baby's voice (7)

    int cupcakeCounter = 0, DonutCounter = 0, IceLollyPopCounter = 0, icecreamCounter = 0,
        watermelonCounter = 0;  // bites taken of each snack

    // The cereal panel (cereal_bowl.cpp).
    Ref<Object> CerelacMaking;  // the panel, hidden at first
    Ref<Object> FLoorLayer;     // the flour in the bowl; grows to scale 1
    Ref<Object> WaterJug;       // "waterJug" (tag "water"): child 0 its pour, child 1 its hint
    Ref<Object> WaterLayer;     // the water in the bowl; grows to scale 1
    Ref<Object> spoon;          // the stirring "Spoon"; child 0 its hint image
    Ref<Object> BowlAnim;       // the "bowl"; its animation stirs; child 4 the cereal
    Ref<Object> EatingSpoon;    // a button; child 0 its hint image, child 1 the spoonful
    int eatingcount = 0;        // spoonfuls taken

    // The milk panel (milk_bottle.cpp).
    Ref<Object> MilkMaking;        // the panel, hidden at first
    Ref<Object> FeederCap;         // the bottle's cap, a button
    Ref<Object> ArrowCap;          // a pointer at the cap
    Ref<Object> MilkPowder;        // tag "Flour": collider and drag off at first; child 0 pours
    Ref<Object> MilkPowderLayer;   // the powder in the bottle
    Ref<Object> WaterFeeder;       // tag "water"; child 0 pours
    Ref<Object> WaterFeederLayer;  // the water in the bottle, a filled image
    Ref<Object> Feeder;            // "Feeder": children 0..5 its parts (4 its hint), 7 it drinking
    Ref<Object> FeederDrink;       // the drinking target at the baby's mouth (tag "Toy"), hidden
    Ref<Object> MilkFinalLAyer;    // the milk while it drinks, a filled image
    Ref<AudioSource> FlourPour, WaterPour, Eating2Sound, FeederShaking, DrinkSound;

    BabyFeeding();

    // Steps.
    void Delayhand();
    void FoodSelectionClicked(int t);  // t 1..5
    void CupCakeClick();
    void DonutClick();
    void IceLollyPopClick();
    void IcecreamClick();
    void WaterMelonClick();
    void DirtOn();
    void TissueboxCome();
    void SceneReplay();

    // The cereal (cereal_bowl.cpp).
    void CerelacMaker();
    void AddWater();
    void spooncome();
    void SpoonOut();
    void EatingCerelac();
    void TapSpoon();
    void Indication();

    // The milk (milk_bottle.cpp).
    void MilkMaker();
    void FeederCapOut();
    void AddWaterInFeeder();
    void CapOnFeeder();
    void AfterShaking();
    void drink();  // the bottle has reached the baby's mouth

    // Buttons: Next and Home clear feedcounter as they leave.
    void go_next() override;
    void Home() override;

    // The pickers; the four effects of a finished food are TaskPlay, AppreciationPlay,
    // ParticlesPlay and babysoundsPlay together.
    void babysoundsPlay();
    void four_effects();

    // A smear on the face, one timed sequence per bite, spoonful or drink; several may run.
    Routine DirtIsOn();
    // The baby babbles after 1 s, then every 7 s.
    Routine BabyTalk();

protected:
    void begin() override;
    void board_opened() override;

private:
    // A bite of snack t (1..5).
    void bite(int t);
    int& bites_of(int t);
    void restart_baby(const char* state);
    void set_smears(const std::array<const char*, kSmears>& pictures);
    // Disables grid button t (1..7), shows its done mark and sends the grid away in `seconds`.
    void food_chosen(int t, float seconds);
};

// A step of the running controller, for the callbacks of its targets' tweens: it does nothing
// once the controller is gone.
std::function<void()> feeding_step(void (BabyFeeding::*step)());

// The face-cleaning target, on the tissue ("TissuePaper"): each overlap that begins with a smear
// (tag "Dirt") wipes it once; its update completes the cleaning.
class TissueColl : public DropTarget {
public:
    static constexpr float kWipe = 0.1f;
    static constexpr float kBarStep = 0.03f;
    static constexpr int kVibrateMs = 50;

    static inline Ref<TissueColl> instanxe;

    TissueColl() : DropTarget(Who().other_tag("Dirt")) {}

    std::vector<Ref<Object>> dirt;           // the same smears as BabyFeeding::Dirt
    Ref<Image> Bar;                          // the cleaning bar's fill
    Ref<Object> Barbg;                       // the bar's frame, hidden at first
    Ref<Object> BabyEyesOld, BabyEyesclose;  // the open and the closed eyes (images)
    bool Check2 = false;                     // cleaning armed
    bool Check = false;                      // cleaning done

    void start() override;
    void update() override;
    void on_destroy() override;

    // The baby's open eyes shown, or its closed ones.
    void eyes_open(bool open);

protected:
    void hit(Collider& smear) override;

private:
    void cleaned();
};

}  // namespace nestling
