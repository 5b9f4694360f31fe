#pragma once
// On the achievements panel: each time it is shown, its card (child 0) slides down into place.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace nestling {

class MoveAchiv : public Behaviour {
public:
    static constexpr Vec3 kFrom{325.3f, 777.0f, 0.0f};  // canvas units, above the screen
    static constexpr Vec3 kTo{325.3f, 0.0005846986f, 0.0f};
    static constexpr float kSeconds = 0.5f;

    void on_enable() override;
};

}  // namespace nestling
