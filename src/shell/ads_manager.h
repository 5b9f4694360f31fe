#pragma once
// The shipped ad service: local and offline-safe, and kind to a small child. House ads for the
// game's own mini-games fill the banner, the medium rectangle and interstitials. Interstitials
// are paced (none in the first three minutes of a run, then at least three minutes apart) and
// never start while a celebration is playing (see celebration_playing). A rewarded ad is a short
// countdown that then grants the reward; offline it shows "Sorry, No Internet Connection!" and
// grants nothing. With ads off the game is ad-free: no banner, no medium rectangle, no
// interstitial, and a rewarded request grants its reward at once.
#include <functional>
#include <string>

#include "platform/ads/ad_service.h"
#include "platform/core/ref.h"

namespace nestling {

class AdsOverlay;
class Device;
class Engine;
class Store;

class AdsManager : public AdService {
public:
    static constexpr double kFirstInterstitialAfter = 180.0;  // real seconds of the run
    static constexpr double kInterstitialGap = 180.0;         // real seconds since the last
    static constexpr const char* kPrivacyKey = "PrivacyPolicyAddress";
    static constexpr const char* kRateKey = "RateUsAddress";
    // No address is configured unless the settings name one: the game then opens nothing and
    // says so kindly (the privacy page is in the game; rating thanks the player).
    static constexpr const char* kDefaultPrivacy = "";
    static constexpr const char* kDefaultRate = "";

    struct Options {
        bool ads_on = true;    // --ads house (on) or --ads off
        bool offline = false;  // --offline
    };
    // `build_overlay` makes the persistent house-ad layer on first use.
    AdsManager(Engine& engine, Options options, std::function<AdsOverlay&(Engine&)> build_overlay);

    void ShowBanner() override;
    void HideBanner() override;
    void ShowMREC() override;
    void HideMREC() override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowRewarded(RewardCallback on_rewarded, const std::string& placement) override;
    void VisitPrivacyPolicy() override;
    std::string RateUsLink() const override;
    std::string PrivacyPolicy() const override;

private:
    AdsOverlay* overlay();

    Engine& engine_;
    Options options_;
    std::function<AdsOverlay&(Engine&)> build_overlay_;
    Ref<AdsOverlay> overlay_;
    double last_interstitial_ = -1.0;  // real seconds of the run; < 0: none yet
};

}  // namespace nestling
