#pragma once
// The shipped ad service: local and offline-safe. House ads for the game's own mini-games fill
// the banner, the medium rectangle and interstitials; interstitials are paced (none in the
// first minute of a run, then at least a minute apart); a rewarded ad is a short countdown that
// then grants the reward. Offline, or with ads off, a rewarded request shows "Sorry, No Internet
// Connection!" and grants nothing.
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
    static constexpr double kFirstInterstitialAfter = 60.0;  // seconds of the run
    static constexpr double kInterstitialGap = 60.0;
    static constexpr const char* kPrivacyKey = "PrivacyPolicyAddress";
    static constexpr const char* kRateKey = "RateUsAddress";
    static constexpr const char* kDefaultPrivacy = "https://nestling.example/privacy";
    static constexpr const char* kDefaultRate = "https://nestling.example/rate";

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
