#pragma once
// Something that lands when it is shown (a lid slammed shut, a box dropped): each time it is
// enabled it starts a little larger than its own scale and settles back to it with a bounce.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace nestling {

class BounceIn : public Behaviour {
public:
    static constexpr float kSwell = 1.12f;   // of its own scale in x and y, when it appears
    static constexpr float kSettle = 0.45f;  // seconds to its own scale

    void awake() override;
    void on_enable() override;

private:
    Vec3 rest_{1.0f, 1.0f, 1.0f};  // its own scale, taken when it first wakes
};

}  // namespace nestling
