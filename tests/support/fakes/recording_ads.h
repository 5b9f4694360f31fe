#pragma once
// An ad service that records every operation with its argument ("ShowBanner",
// "ShowInterstitial" with the placement, "ShowRewarded" with the placement, ...; the two
// address reads are queries and not recorded) and lets the test decide what a rewarded ad does.
#include <deque>
#include <string>

#include "platform/ads/ad_service.h"
#include "support/fakes/call_log.h"

namespace nestling {

class RecordingAds final : public AdService, public CallLog {
public:
    enum class Rewarded {
        grant,    // the reward is earned at once, before ShowRewarded returns
        offline,  // no connection: the callback is dropped
        hold,     // the callback waits until the test releases it (or drops it)
    };
    Rewarded rewarded = Rewarded::grant;
    std::string rate_link = "https://store.example.invalid/rate";
    std::string privacy_link = "https://example.invalid/privacy";

    void ShowBanner() override;
    void HideBanner() override;
    void ShowMREC() override;
    void HideMREC() override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowRewarded(RewardCallback on_rewarded, const std::string& placement) override;
    void VisitPrivacyPolicy() override;
    std::string RateUsLink() const override { return rate_link; }
    std::string PrivacyPolicy() const override { return privacy_link; }

    // Whether the last show or hide left it shown.
    bool banner_visible() const { return banner_visible_; }
    bool mrec_visible() const { return mrec_visible_; }

    int held_rewards() const { return static_cast<int>(held_.size()); }
    // Earns the oldest held reward: calls its callback. False when none is held.
    bool release_reward();
    // The player closed every held ad early: their callbacks never run.
    void drop_held_rewards() { held_.clear(); }

private:
    bool banner_visible_ = false;
    bool mrec_visible_ = false;
    std::deque<RewardCallback> held_;
};

}  // namespace nestling
