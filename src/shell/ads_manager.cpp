/*
 * Decides whether an ad request may go ahead and hands the accepted ones to the overlay, which
 * does the showing and the timing. Requests to show go through overlay(), which builds the layer
 * on first need. The only pacing state is last_interstitial_.
 */
#include "shell/ads_manager.h"

#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/store/store.h"
#include "shell/ads_overlay.h"
#include "shell/celebration_playing.h"

namespace nestling {

AdsManager::AdsManager(Engine& engine, Options options,
                       std::function<AdsOverlay&(Engine&)> build_overlay)
    : engine_(engine), options_(options), build_overlay_(std::move(build_overlay)) {}

AdsOverlay* AdsManager::overlay() {
    if (!overlay_ && build_overlay_) overlay_ = build_overlay_(engine_).ref<AdsOverlay>();
    return overlay_.get();
}

void AdsManager::ShowBanner() {
    if (!options_.ads_on) return;
    if (AdsOverlay* o = overlay()) o->set_banner(true);
}

void AdsManager::HideBanner() {
    // Reads overlay_ directly instead of calling overlay(), so hiding a banner that was never
    // shown does not build the layer.
    if (AdsOverlay* o = overlay_.get()) o->set_banner(false);
}

void AdsManager::ShowMREC() {
    if (!options_.ads_on) return;
    if (AdsOverlay* o = overlay()) o->set_mrec(true);
}

void AdsManager::HideMREC() {
    if (AdsOverlay* o = overlay_.get()) o->set_mrec(false);
}

void AdsManager::ShowInterstitial(const std::string& placement) {
    if (!options_.ads_on || options_.offline) return;
    const double now = engine_.time().real_clock();
    // On the real clock a first request at 179 s is refused. One shown at 200 s blocks the next
    // until 380 s.
    const bool paced = last_interstitial_ < 0.0 ? now >= kFirstInterstitialAfter
                                                : now - last_interstitial_ >= kInterstitialGap;
    AdsOverlay* o = paced && !celebration_playing(engine_) ? overlay() : nullptr;
    if (!o || o->interstitial_shown()) return;
    // Stamped only once the ad is sure to show, so a request refused for pace or a celebration
    // does not push the next one back.
    last_interstitial_ = now;
    engine_.log().info("Interstitial shown: " + placement);
    o->show_interstitial();
}

void AdsManager::ShowRewarded(RewardCallback on_rewarded, const std::string& placement) {
    if (!options_.ads_on) {
        // An ad-free game: the lock opens at once, as after a watched ad.
        engine_.log().info("Rewarded granted without an ad: " + placement);
        on_rewarded();
        return;
    }
    // Fetched before the offline check because the offline message is drawn by the overlay too.
    AdsOverlay* o = overlay();
    if (!o) return;
    if (options_.offline) {
        o->show_toast();
        return;
    }
    engine_.log().info("Rewarded shown: " + placement);
    o->play_rewarded(std::move(on_rewarded));
}

void AdsManager::VisitPrivacyPolicy() {
    const std::string address = PrivacyPolicy();
    if (!address.empty()) engine_.services().device().open_url(address);
}

std::string AdsManager::RateUsLink() const {
    return engine_.services().store().get_string(kRateKey, kDefaultRate);
}

std::string AdsManager::PrivacyPolicy() const {
    return engine_.services().store().get_string(kPrivacyKey, kDefaultPrivacy);
}

}  // namespace nestling
