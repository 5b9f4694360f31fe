#pragma once
#include "platform/core/behaviour.h"

namespace nestling {

// On the splash: its logo animation ends with an event that loads build position 1, the boot bar.
class LoadScene : public Behaviour {
public:
    void awake() override {
        bind_event("LoadMe", [this] { LoadMe(); });
    }
    void LoadMe();
};

}  // namespace nestling
