#pragma once
// A game that is not built yet shows "Coming soon" and a Home button back to the hub. A scene
// without a player of its own that shows anything else is a fault: there is nobody to play it.
#include "autoplay/player.h"

namespace nestling::autoplay {

class ComingSoonPlayer : public Player {
public:
    float bound_seconds() const override { return 5.0f; }
    Play play(Child& child) override;
};

}  // namespace nestling::autoplay
