#pragma once
// The mom spa, played as a child would by what the screen shows: a cucumber slice onto each of
// her eyes, the soap rubbed along her until she is soaped all over, the shower swept over the
// bubbles until they are gone, the towel wiped across her middle until she is dry; then the
// reward board's coins, which lead on to the hair spa.
#include <functional>

#include "autoplay/player.h"
#include "platform/core/math.h"

namespace nestling::autoplay {

class MomSpaPlayer : public Player {
public:
    float bound_seconds() const override { return 60.0f; }
    Play play(Child& child) override;
};

// Holds the tool already taken and strokes it from `from` to `to` and back at a child's pace
// (one stroke there and back in half a second) until `done` holds or `most` strokes are made.
Play stroke(Child& child, Vec2 from, Vec2 to, std::function<bool()> done, int most);

}  // namespace nestling::autoplay
