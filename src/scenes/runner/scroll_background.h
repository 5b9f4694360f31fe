#pragma once
// The crawling runner ("BabyCrawlingMiniGame"): the baby crawls on the spot on its carrier while
// four landscape tiles scroll to the left; every 2 s one of seven things comes in from the
// right, coins (tag "Gift") and obstacles (tag "Hurdles"). The child makes the baby jump, and
// shifts its carrier left or right, to pick up coins and avoid obstacles (CarCollision, on the
// baby's collider). Every coin is worth 5 of the balance at once; every second obstacle puts
// out one of three hearts, and the sixth ends the run with the success panel (any coin picked)
// or the failure panel.
//
// Pausing sets the time scale to 0, which holds the spawner, the tiles, the tweens, the baby's
// body and its animation where they are; the second press lets them run on.
//
// World units throughout (the camera shows 16 x 10), except the bird, which flies under the
// interface's canvas units.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/timing/routine.h"
#include "progress/mini_game.h"

namespace nestling {

class AudioSource;
class ParticleSystem;
class Text;

// On the mini-game base: its coin counter (starstext) is refreshed every frame, and Home is the
// runner's Exit. The runner has no Next and no reward board: its coins are paid as they are
// picked up.
class ScrollBackground : public MiniGameController<ScrollBackground> {
public:
    static constexpr int kTiles = 4;
    static constexpr int kKinds = 7;
    // The kinds before this one always come along the ground lane.
    static constexpr int kGroundKinds = 4;
    static constexpr float kSpawnEvery = 2.0f;  // seconds
    static constexpr float kSpawnEndX = -12.0f;
    static constexpr float kFastestCrossing = 1.5f, kSlowestCrossing = 4.0f;  // seconds
    // Where a spawned thing's only child sits (a coin above its shadow).
    static constexpr Vec3 kOnlyChildAt{0.0f, 0.38f, 0.0f};
    static constexpr float kJumpForce = 400.0f;
    static constexpr float kCarShift = 0.7f;      // local x, either way
    static constexpr float kCarShiftTime = 0.2f;  // seconds
    static constexpr int kHubPosition = 2;        // of the build list
    static constexpr int kEndCanvasOrder = 22;    // above the whole scene
    // The bird's round, in the canvas units of its parent.
    static constexpr Vec3 kBirdFar{1781.001f, 163.0f, 0.0f};
    static constexpr Vec3 kBirdBack{-1301.0f, 163.0f, 0.0f};
    static constexpr float kBirdOutTime = 9.0f, kBirdBackTime = 5.0f;

    ScrollBackground() { settings.coins_every_frame = true; }

    std::vector<Ref<Object>> BG;             // the tiles, side by side, left to right
    std::vector<Sprite> spritesTestDriveBG;  // their pictures, set on creation
    Vec3 leftLimit{};    // BG[0]'s start; a tile whose x passes it moves on by `offset`
    Vec3 offset{};       // 2 x (BG[2] - BG[0]): the four tiles' length when evenly spaced
    float speed = 4.0f;  // world units per second
    Vec3 move{};

    std::vector<Ref<Object>> SpawnObjects;   // the seven kinds, [0..3] along the ground
    Vec3 LeftPosition{12.0f, -2.6f, 0.0f};   // the ground lane
    Vec3 MiddlePosition{12.0f, 2.0f, 0.0f};  // the high lane
    Vec3 RightPosition{12.0f, 1.0f, 0.0f};   // the middle lane
    Vec3 SpawnPosition{};
    float ObjectFallSpeed = 4.0f;  // seconds a thing takes to x = -12, kept in [1.5, 4]
    Ref<Object> Temp;              // the last thing spawned

    Ref<Object> Baby;   // the crawling baby: its body jumps, its animator crawls
    Ref<Object> Car;    // the carrier under it, shifted left and right
    Ref<Object> arrow;  // the hint at the jump button, hidden at the first jump
    Ref<Object> Bird;
    Ref<Object> Star1, Star2, Star3;     // lit at a run's 20, 30 and 40 coins
    Ref<Object> Heart1, Heart2, Heart3;  // put out at 2, 4 and 6 hits
    Ref<Object> FailedPanel, LevelPass;
    Ref<Text> GiftText;  // the run's coins, on the success panel
    Ref<AudioSource> Wrong;
    Ref<ParticleSystem> stars;  // played on each coin
    // Played as the success panel shows: a won run is a celebration, so no ad covers it.
    Ref<ParticleSystem> WinCheer;
    Ref<Object> canvas;  // the interface layer, raised over the scene at the end

    int PauseNumber = 0;  // 1 while paused

    void awake() override;
    void update() override;

    // Buttons.
    void Baby_Jump();
    void RightButton();
    void LeftButton();
    void PauseButton();
    void ExitGame();
    void ReplayGame();
    void Home() override { ExitGame(); }

    // The end of the run: spawning stops, the baby goes, the interface rises over the scene.
    void EffectOn();

protected:
    void begin() override;

private:
    Routine Spawner();
    void spawn();
    void fly_bird_out();
    void fly_bird_back();

    bool spawning_ = false;
};

}  // namespace nestling
