/*
 * Switches the ad panels on and off, fills three of them from one list of house ads, and times the
 * interstitial's close button, the rewarded countdown and the toast with routines on real time.
 * The banner, the medium rectangle and the interstitial share next_ad_, so the rotation carries on
 * from one to another.
 */
#include "shell/ads_overlay.h"

#include <cmath>
#include <string>

#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "state/game_manager.h"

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
    // A new ad is picked only on the change from hidden to shown; repeated calls while the banner
    // is up keep the present one.
    if (shown && !banner_shown()) next_house_ad(BannerPicture.get(), BannerText.get());
    show(Banner, shown);
}

bool AdsOverlay::banner_shown() const {
    Object* o = Banner.get();
    return o && o->active_self();
}

void AdsOverlay::next_house_ad(Image* picture, Text* words) {
    if (BannerAds.empty()) return;
    // Not the game on screen, nor the one the loading screen is opening.
    const std::string here = engine().scenes().active_name();
    const std::string& opening = GameManager::Instance(engine()).ScenetoLoad;
    const HouseAd* ad = &BannerAds[next_ad_++ % BannerAds.size()];
    // With ads A, B, C, the counter at 0 and A on screen, A is passed over, B is taken and the
    // next call starts at C. The try count ends the walk even when every ad matches.
    for (std::size_t tries = 0;
         tries < BannerAds.size() && (ad->scene == here || ad->scene == opening); ++tries)
        ad = &BannerAds[next_ad_++ % BannerAds.size()];
    if (picture) picture->sprite = engine().services().assets().picture(ad->picture);
    if (words) words->text = ad->words;
}
void AdsOverlay::set_mrec(bool shown) {
    const Object* m = MREC.get();
    if (shown && m && !m->active_self()) next_house_ad(MRECPicture.get(), MRECText.get());
    show(MREC, shown);
}

bool AdsOverlay::interstitial_shown() const {
    Object* o = Interstitial.get();
    return o && o->active_self();
}

void AdsOverlay::show_interstitial() {
    next_house_ad(InterstitialPicture.get(), InterstitialText.get());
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

// The callback is taken by value, so the coroutine owns it across the waits, after the caller has
// returned.
Routine AdsOverlay::rewarded_run(std::function<void()> on_rewarded) {
    show(RewardedPanel, true);
    // Shows 3, 2 and 1 for a real second each.
    for (int left = static_cast<int>(kRewardedSeconds); left > 0; --left) {
        if (Text* t = Countdown.get()) t->text = std::to_string(left);
        co_await wait_realtime(1.0f);
    }
    // The panel goes first, so it does not cover whatever the reward brings up.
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
