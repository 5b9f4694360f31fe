#pragma once
// The kitchen ("CookingScene"): mom sits at the kitchen table; the player picks a dish from a
// grid and cooks it on a panel of the same scene, then mom eats or drinks it.
//
//   code  dish         stage
//   1     fruit plate  FruitScene, run by this controller (fruit_plate.cpp): cut the fruit, plate
//                      its four slices, feed them to mom. It is cut one of two ways, drawn with
//                      the fruit: along three guide lines, or by carrying the knife onto the
//                      fruit, stroke after stroke (knife_collider.h)
//   3     warm milk    the MilkBoiling panel and its controller
//   4     sandwich     the Sandwich panel and its controller
//   5     soup         the Soup panel and its controller
//   6     juice        the JuiceMaking panel and its controller
//
// A code without a stage (none of the grid's buttons passes one) leaves the grid as it is, rather
// than hiding it over a kitchen with nothing to do.
//
// Routing by GameManager.LastFeed, which survives the scene's reload: entering from the hub
// (0), the grid shows and scrolls once to its end and back (0.8 s each way) before its pointer
// shows. A finished dish (NextTrue) brings the grid back with Next; picking a second dish then
// reloads the scene, which opens that dish's stage straight away. Next (first press) opens the
// reward board, Next again and Home go to the hub; each clears LastFeed and CookingNo (the hub
// clears them too, for the board's own ways out).
//
// This controller is also the kitchen's shared service: the stages play their clicks, voice
// lines, particles and shared sounds through it and report their dish done to NextTrue.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/timing/routine.h"
#include "progress/mini_game.h"

namespace nestling {

class AudioSource;

class CookingScene : public MiniGameController<CookingScene> {
public:
    // Dish codes, as the grid's buttons pass them (2 is not used).
    static constexpr int kFruitPlate = 1;
    static constexpr int kWarmMilk = 3;
    static constexpr int kSandwich = 4;
    static constexpr int kSoup = 5;
    static constexpr int kJuice = 6;
    static constexpr const char* kScene = "CookingScene";
    static constexpr const char* kPlacement = "Cooking Scene";

    // The grid's hint scroll: its content to the end and back, before its pointer shows.
    static constexpr Vec3 kScrolledToEnd{-3.475f, 172.0f, 0.0f};
    static constexpr Vec3 kScrolledBack{-3.475f, -172.9467f, 0.0f};
    static constexpr float kScrollSeconds = 0.8f;
    static constexpr float kFruitDelay = 1.0f;
    static constexpr float kBannerDelay = 1.5f;
    static constexpr float kMomTalkFirstWait = 1.0f;
    static constexpr float kMomTalkPause = 6.0f;

    // The fruit stage's moves (local positions in the panel, canvas units).
    static constexpr Vec3 kBoardHere{0.0f, -129.0f, 0.0f};
    static constexpr Vec3 kBoardGone{-1833.0f, -129.0f, 0.0f};
    static constexpr Vec3 kBoardAside{-1300.0f, -129.0f, 0.0f};
    static constexpr Vec3 kKnifeReady{261.0f, -106.0f, 0.0f};
    static constexpr Vec3 kKnifeGone{802.0f, -165.6f, 0.0f};
    static constexpr Vec3 kPlateBesideBoard{333.0f, -131.0f, 0.0f};
    static constexpr Vec3 kPlateBeforeMom{177.0f, -131.0f, 0.0f};
    static constexpr Vec3 kPlateGone{1235.0f, -131.0f, 0.0f};
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kFruitScale = 80.0f;
    static constexpr float kKnifeOutSeconds = 0.6f;
    static constexpr float kKnifeOutDelay = 0.3f;
    static constexpr Vec2 kPlatingBox{1.5f, 1.0f};
    static constexpr Vec2 kEatingBox{2.6f, 1.6f};
    static constexpr int kSlices = 4;
    static constexpr int kApple = 0, kBerry = 1, kBanana = 2;

    // The fruit plate's two ways of cutting: the knife follows the finger along the guide lines
    // (KnifeColl2), or the child carries the knife onto the fruit for each stroke
    // (KnifeCollider). Only the way drawn answers: the other's colliders stay off.
    enum class CuttingWay { GuideLines = 0, KnifeStrokes = 1 };
    static constexpr float kNextStrokeDelay = 1.2f;    // a slice parts before the knife comes back
    static constexpr float kPointerAbovePiece = 1.4f;  // world units above the piece's middle

    // The grid and the stage panels.
    Ref<Object> Grid;     // the dish grid; its buttons call SelectionOfFood(code)
    Ref<Object> Content;  // the grid's scrolling list
    Ref<Object> FruitScene, CuttingBoard, Knife, Plate;
    Ref<Object> MilkBoiling, Sandwich, Soup, JuiceMaking;  // empty: the dish is not here yet
    Ref<Object> VideoPanel;

    // The fruit stage.
    std::vector<Ref<Object>> Fruits;  // [0] apple, [1] berry, [2] banana; hidden at first
    // Per fruit, its places on the plate (shown, still transparent, for plating); the apple's
    // are also EatSlice, the four that mom eats (the berry's and banana's are their own).
    std::vector<Ref<Object>> AppleSlice, BerrySlice, BananaSlice, EatSlice;
    int Fruitno = 0;       // the fruit of this plate: 0 apple, 1 berry, 2 banana
    int fruitcounter = 1;  // the mask "M" + fruitcounter is the next knife stroke's
    bool check = false;    // the knife follows the pointer
    CuttingWay cutting_way = CuttingWay::GuideLines;  // drawn with the fruit
    Ref<Object> ArrowToTap, ArrowToPlate, ArrowToEatFruit;
    // Over the piece the knife's next stroke cuts (the knife-stroke way), pointing down at it.
    Ref<Object> ArrowToFruit;

    // Sounds: mom's idle lines and the kitchen's shared effects.
    std::vector<Ref<AudioSource>> MomExp;  // 3
    Ref<AudioSource> cutsound, Knifesound, Letscut, Eatsound, Drinksound;
    Ref<AudioSource> FireOn, Stoveon, MilkPour, FlourPour, SaltSound, JuicerSound;

    CookingScene();

    void update() override;

    // The grid.
    void SelectionOfFood(int type);
    // A dish is finished: the grid comes back with Next.
    void NextTrue();
    void NextBtn() override;
    void Home() override;
    void CrossUnlock();
    Routine BabyTalk();
    void DelayAdShow();

    // The fruit stage (fruit_plate.cpp).
    void FruitCuttingOn();
    void KnifeButton();
    void KnifeOut();
    void PlateComeToServe();
    void Eatingtime();
    // The knife-stroke way (knife_collider.cpp).
    void PlateCome();
    void Waitfor();
    void NextBerryTrue();
    // The knife back beside the fruit, for the child to take again: its draggable, its rocking,
    // its collider on, and the pointer over `next`, the piece its stroke cuts.
    void offer_knife(Object* next);

    // The stage panel of a dish code; empty for a code without one.
    Ref<Object> stage_panel(int type) const;

protected:
    void begin() override;
    void board_opened() override;

private:
    void open_stage(int type);
    void scroll_hint(bool then_pointer);
    Routine scroll_to_end_and_back(bool then_pointer);
    Routine fruit_comes();
    CuttingWay draw_cutting_way();
    void ready_guide_lines(Object& knife);
    void ready_knife_strokes();
    Routine plate_comes();
    Routine plate_to_mom();
    void follow_pointer();

    Vec2 pointer_at_arming_{};  // the knife waits until the pointer moves from here
    bool knife_following_ = false;
};

}  // namespace nestling
