#pragma once
// The reward board that ends a scene. It sits switched off on the scene object "PizzaCoins"
// (the scene controller's `StarsClick`) until the scene's last step switches it on. Then its
// five coins ("Coin1" to "Coin5", in the group "Coinzz") drop into view with a bobbing pointer
// ("StarArrow1" to "StarArrow5") over each; every coin tapped pays 4 saved coins, and 2 s after
// the fifth the board loads the next scene by itself. Its Next and Home buttons leave at once.
//
// Board content is built by add_reward_board() (content/progress/reward_board.h).
#include <array>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class AudioSource;
class Text;

class ScenetoolsExtra : public Behaviour {
public:
    static constexpr int kCoins = 5;
    static constexpr int kPayPerCoin = 4;      // saved coins per tap: 20 a board
    static constexpr int kCounterPerCoin = 2;  // GameManager.CoinCounter per tap
    static constexpr int kCounterDone = 9;     // the board is done above this count
    static constexpr float kNextLevelDelay = 2.0f;
    static constexpr int kVibrateMs = 40;

    int count = 0;                        // coins tapped on this board
    bool check = false;                   // the board is still open
    Ref<Text> CoinsAre;                   // the board's coin counter
    std::vector<Ref<AudioSource>> Appre;  // [0] the coin-tap sound

    void start() override;
    void update() override;

    // A board coin (1 to 5) is tapped.
    void ClickCoin(int num);
    // The board's Next and Home buttons: to the hub.
    void NextClick();
    void Home();
    // The scene after this one (see scene_after_board).
    void NextLevel();

private:
    std::array<bool, kCoins> taken_{};
};

// Switches on the reward board of a scene: its controller's `StarsClick` (the object carrying
// the board). A board switched on again does not start again.
void switch_on_reward_board(Object* stars_click);

}  // namespace nestling
