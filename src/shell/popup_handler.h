#pragma once
// The hub's rate-us pacing: switched on by the hub when the player comes back from a mini-game,
// it counts those returns over the run and shows the rate-us popup on every third.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class PopupHandler_LW : public Behaviour {
public:
    static constexpr int kEvery = 3;  // returns from a mini-game between two rate-us popups

    Ref<Object> RatePopup;  // the hub's PopUps[2]

    void on_enable() override;
};

// The run's count of returns to the hub while the pacing was on. Never saved.
struct RatePacing {
    int returns = 0;
};

}  // namespace nestling
