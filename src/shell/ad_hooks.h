#pragma once
// Small behaviours that reach the ad and device services from scene content.
#include "platform/core/behaviour.h"

namespace nestling {

// Shows the banner 1.6 s after the scene starts.
class ShowBannerAfterDelay : public Behaviour {
public:
    static constexpr float kDelay = 1.6f;
    void start() override;
};

// A button that opens the privacy policy.
class PrivacyPolicyBtn : public Behaviour {
public:
    void VisitWebsite();
};

// The share buttons: take a picture of the screen and offer it; the game goes on at once.
class GeneralScript : public Behaviour {
public:
    void TakeScreenShot();
};

}  // namespace nestling
