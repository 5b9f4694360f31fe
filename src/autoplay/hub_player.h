#pragma once
// The hub: plays every game in the strip's order, one per visit. It closes the rate-us popup,
// waits for the strip to stand still, swipes back to its start and then along it to the first
// game it has not played yet; a game under a lock it opens by watching the ad first (and
// leaves out if the ad cannot be had). When it reaches the end of the strip with nothing left,
// the round is over.
#include <vector>

#include "autoplay/player.h"

namespace nestling::autoplay {

class HubPlayer : public Player {
public:
    float bound_seconds() const override { return 40.0f; }
    Play play(Child& child) override;

private:
    // The strip's games on screen, left to right.
    static std::vector<Seen> games(const Child& child);
    Play wait_until_still(Child& child);
    // Swipes the strip by `dx` (positive: the strip moves right, showing what lies left).
    Play swipe(Child& child, float dx);
    // Opens the lock on `game` if there is one; false when it stays locked.
    Play open_lock(Child& child, const Seen& game, bool& open);
};

}  // namespace nestling::autoplay
