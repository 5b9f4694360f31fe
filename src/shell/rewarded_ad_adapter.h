#pragma once
// A lock overlay on a hub entry, opened for good by watching a rewarded ad. Its saved key is the
// overlay object's own name (1 = open).
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class Button;

class RewardedAdAdapter : public Behaviour {
public:
    std::string PlacementName;
    Ref<Button> CurrBtn;  // the entry's own button, on the overlay's parent

    void start() override;
    // The player tapped the lock.
    void CallRewardedAd();
    // The reward was earned.
    void OnComp();
};

}  // namespace nestling
