#pragma once
// The screen of a game that is not built yet: a friendly picture and one round Home button,
// which the back key presses too. Both lead to the hub.
#include "platform/core/behaviour.h"

namespace nestling {

class ComingSoonScreen : public Behaviour {
public:
    static constexpr const char* kHub = "SelectionScene";

    void update() override;
    void Home();
};

}  // namespace nestling
