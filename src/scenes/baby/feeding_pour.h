#pragma once
// A pour into the cereal bowl or the feeding bottle: what both of their targets do when a pack,
// a jug or a bottle first overlaps them. Its collider goes off, its draggable goes at once (a
// pour is taken once) and its hint (child 1) shrinks away, then, chained by tweens:
//
//   1. it moves to its pour place over the opening (0.4 s, linear);
//   2. it tilts to 50 degrees (0.4 s, ease-out back);
//   3. its stream (child 0) and the pour sound play, and the receiving layer grows in 2 s after
//      0.5 s (linear);
//   4. the stream and the sound stop; it tilts back to 0 (0.2 s, ease-out back, after
//      back_delay);
//   5. it moves to its parking place (0.4 s, linear); `then` runs as this move begins, or once
//      it is parked.
#include <functional>
#include <optional>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace nestling {

class AudioSource;
class Object;

struct Pour {
    static constexpr float kMove = 0.4f;
    static constexpr float kTiltDegrees = 50.0f;
    static constexpr float kTilt = 0.4f;
    static constexpr float kGrowDelay = 0.5f;
    static constexpr float kGrow = 2.0f;
    static constexpr float kTiltBack = 0.2f;

    Vec3 place{};    // local position over the opening
    Vec3 parking{};  // local position off screen
    Ref<AudioSource> sound{};
    Ref<Object> layer{};                // what fills up
    std::optional<Vec3> layer_scale{};  // it grows to this scale; empty: its image fills to 1
    float back_delay = 0.0f;
    // The bottle's pours: the poured thing's interface layer order at the start and from the
    // tilt on, its stream drawn at order 1. Empty for the bowl's.
    std::optional<int> order_at_start{};
    std::optional<int> order_from_tilt{};
    std::function<void()> then{};
    bool then_once_parked = true;
};

void pour(Object& poured, Pour p);

}  // namespace nestling
