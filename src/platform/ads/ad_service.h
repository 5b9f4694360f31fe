#pragma once
// The ad service: banners, the medium rectangle, interstitials and rewarded ads by placement,
// and the privacy and rating addresses. One long-lived service for the whole run; scenes call
// it and never wait for it. Whether an ad is really shown (ads switched off, not ready, paced
// out) is the service's business: the game's flow is the same either way.
//
// The operation names are the game's own, kept as its scenes spell them.
#include <functional>
#include <string>

namespace nestling {

class AdService {
public:
    using RewardCallback = std::function<void()>;

    virtual ~AdService() = default;

    // The banner stays shown until hidden (each call is harmless when it already is).
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // The medium rectangle of the loading screen.
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;

    // An interstitial may be shown now; the service decides by its pacing and readiness. A
    // request it declines is silently ignored. `placement` names the spot ("Selection",
    // "Mom Spa Scene", ...), spelled exactly as the caller has it.
    virtual void ShowInterstitial(const std::string& placement) = 0;

    // Offers a rewarded ad. `on_rewarded` is called at most once, and only after the player has
    // earned the reward; never if the ad is closed early or cannot be had. With no network the
    // service shows "Sorry, No Internet Connection!" and drops the callback.
    //
    // The callback always runs on the main loop (the thread that runs the ticks), either before
    // ShowRewarded returns or during a later tick; callers must work with both. By then the
    // scene that asked may be gone: capture values and weak handles, never raw scene pointers.
    virtual void ShowRewarded(RewardCallback on_rewarded, const std::string& placement) = 0;

    // Opens the privacy-policy page.
    virtual void VisitPrivacyPolicy() = 0;
    // The store address for rating the app.
    virtual std::string RateUsLink() const = 0;
    // The privacy-policy address.
    virtual std::string PrivacyPolicy() const = 0;
};

}  // namespace nestling
