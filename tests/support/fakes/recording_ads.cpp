/*
 * Logs each ad call and mimics just enough of its effect for a test to observe: banner and MREC
 * visibility, and rewards that are granted, dropped or queued. Held rewards come out oldest first.
 */
#include "support/fakes/recording_ads.h"

#include <utility>

namespace nestling {

void RecordingAds::ShowBanner() {
    record("ShowBanner");
    banner_visible_ = true;
}

void RecordingAds::HideBanner() {
    record("HideBanner");
    banner_visible_ = false;
}

void RecordingAds::ShowMREC() {
    record("ShowMREC");
    mrec_visible_ = true;
}

void RecordingAds::HideMREC() {
    record("HideMREC");
    mrec_visible_ = false;
}

void RecordingAds::ShowInterstitial(const std::string& placement) {
    record("ShowInterstitial", placement);
}

void RecordingAds::ShowRewarded(RewardCallback on_rewarded, const std::string& placement) {
    // Recorded before the callback runs, so an ad requested from inside it appears later in the
    // log.
    record("ShowRewarded", placement);
    switch (rewarded) {
        case Rewarded::grant:
            if (on_rewarded) on_rewarded();
            break;
        case Rewarded::offline:
            break;
        case Rewarded::hold:
            // An empty callback is queued too, so release_reward() still returns true for it.
            held_.push_back(std::move(on_rewarded));
            break;
    }
}

void RecordingAds::VisitPrivacyPolicy() { record("VisitPrivacyPolicy"); }

bool RecordingAds::release_reward() {
    if (held_.empty()) return false;
    // Taken out first: the callback may ask for another rewarded ad.
    RewardCallback on_rewarded = std::move(held_.front());
    held_.pop_front();
    if (on_rewarded) on_rewarded();
    return true;
}

}  // namespace nestling
