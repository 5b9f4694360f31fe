#pragma once
// The camera shake: fires the camera animation's "shake" trigger (the runner shakes it on every
// obstacle hit).
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class Animator;

class Shake : public Behaviour {
public:
    static constexpr const char* kTrigger = "shake";

    Ref<Animator> CamAnim;  // the camera's animation controller

    void ShakeCam();
};

}  // namespace nestling
