#pragma once
// The main menu: waits for the big Play button and taps it.
#include "autoplay/player.h"

namespace nestling::autoplay {

class MenuPlayer : public Player {
public:
    float bound_seconds() const override { return 10.0f; }
    Play play(Child& child) override;
};

}  // namespace nestling::autoplay
