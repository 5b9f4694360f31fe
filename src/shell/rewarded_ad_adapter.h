#pragma once
// A lock overlay on a hub entry, opened for good by watching a rewarded ad (at once when the
// game is ad-free). Its saved key is the overlay object's own name (1 = open). Opening it is a
// small celebration: a burst of sparkles where the lock was and a happy sound.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class AudioSource;
class Button;
class ParticleSystem;

class RewardedAdAdapter : public Behaviour {
public:
    std::string PlacementName;
    Ref<Button> CurrBtn;             // the entry's own button, on the overlay's parent
    Ref<ParticleSystem> OpenEffect;  // moved to the lock and played as it opens
    Ref<AudioSource> OpenSound;

    void start() override;
    // The player tapped the lock.
    void CallRewardedAd();
    // The reward was earned.
    void OnComp();
};

}  // namespace nestling
