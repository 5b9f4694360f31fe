#pragma once
// The crawling runner, played from what is on screen: the child watches what comes along the
// path and through the sky and taps Jump in time to hop over the obstacles on the path and to
// catch the coins and gifts up in the sky, never into a bee. Once it has caught enough coins it
// grows tired of jumping, the obstacles take its hearts, and it leaves the success panel by
// Exit.
#include "autoplay/player.h"

namespace nestling::autoplay {

class RunnerPlayer : public Player {
public:
    // Coins (of the balance) after which the child stops jumping.
    static constexpr int kEnoughCoins = 25;

    float bound_seconds() const override { return 150.0f; }
    Play play(Child& child) override;
};

}  // namespace nestling::autoplay
