#pragma once
// The water sprayer's drag (an interface item): while held it sprays, its own mist (Watr) and
// the scene's spray with its sound, and it springs back home on release.
#include "kit/return_home_drag.h"
#include "platform/core/ref.h"

namespace nestling {

class ParticleSystem;

class ShowerDrag1 : public ReturnHomeDrag {
public:
    Ref<ParticleSystem> Watr;  // the sprayer's own mist

    ShowerDrag1();

protected:
    void pressed() override;
    void released() override;
};

}  // namespace nestling
