#pragma once
// Splash and boot bar: nothing to tap; they lead on by themselves.
#include "autoplay/player.h"

namespace nestling::autoplay {

class WaitingPlayer : public Player {
public:
    explicit WaitingPlayer(float bound = 10.0f) : bound_(bound) {}
    float bound_seconds() const override { return bound_; }
    Play play(Child& child) override;

private:
    float bound_;
};

}  // namespace nestling::autoplay
