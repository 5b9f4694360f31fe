#include "shell/ads_overlay.h"

#include <cmath>
#include <string>

#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {
void show(const Ref<Object>& o, bool on) {
    if (Object* p = o.get()) p->set_active(on);
}
}  // namespace

void AdsOverlay::start() {
    if (Button* close = InterstitialClose.get())
        close->add_listener([this] { show(Interstitial, false); });
}

void AdsOverlay::set_banner(bool shown) {
    if (shown && !banner_shown()) next_banner_ad();
    show(Banner, shown);
}

bool AdsOverlay::banner_shown() const {
    Object* o = Banner.get();
    return o && o->active_self();
}

void AdsOverlay::next_banner_ad() {
    if (BannerAds.empty()) return;
    const std::string here = engine().scenes().active_name();
    const HouseAd* ad = &BannerAds[next_ad_++ % BannerAds.size()];
    if (ad->scene == here) ad = &BannerAds[next_ad_++ % BannerAds.size()];
    if (Image* p = BannerPicture.get())
        p->sprite = engine().services().assets().picture(ad->picture);
    if (Text* t = BannerText.get()) t->text = ad->words;
}
void AdsOverlay::set_mrec(bool shown) { show(MREC, shown); }

bool AdsOverlay::interstitial_shown() const {
    Object* o = Interstitial.get();
    return o && o->active_self();
}

void AdsOverlay::show_interstitial() {
    show(Interstitial, true);
    start_routine(interstitial_run());
}

Routine AdsOverlay::interstitial_run() {
    Object* close = InterstitialClose ? &InterstitialClose->object() : nullptr;
    if (close) close->set_active(false);
    co_await wait_realtime(kCloseAfter);
    if (close) close->set_active(true);
}

void AdsOverlay::play_rewarded(std::function<void()> on_rewarded) {
    start_routine(rewarded_run(std::move(on_rewarded)));
}

Routine AdsOverlay::rewarded_run(std::function<void()> on_rewarded) {
    show(RewardedPanel, true);
    for (int left = static_cast<int>(kRewardedSeconds); left > 0; --left) {
        if (Text* t = Countdown.get()) t->text = std::to_string(left);
        co_await wait_realtime(1.0f);
    }
    show(RewardedPanel, false);
    on_rewarded();
}

void AdsOverlay::show_toast() { start_routine(toast_run()); }

Routine AdsOverlay::toast_run() {
    show(Toast, true);
    co_await wait_realtime(kToastSeconds);
    show(Toast, false);
}

}  // namespace nestling
