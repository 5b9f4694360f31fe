#pragma once
// The loading screen: waits for "Tap to play!" and taps the screen.
#include "autoplay/player.h"

namespace nestling::autoplay {

class LoadingPlayer : public Player {
public:
    float bound_seconds() const override { return 20.0f; }
    Play play(Child& child) override;
};

}  // namespace nestling::autoplay
