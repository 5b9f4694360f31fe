/*
 * Passes scene events on to the engine's ad and device services: a delayed banner, the privacy
 * page and a shared screenshot.
 */
#include "shell/ad_hooks.h"

#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/device/device.h"

namespace nestling {

void ShowBannerAfterDelay::start() {
    invoke_after(kDelay, [this] { engine().services().ads().ShowBanner(); });
}

void PrivacyPolicyBtn::VisitWebsite() { engine().services().ads().VisitPrivacyPolicy(); }

void GeneralScript::TakeScreenShot() { engine().services().device().share_screenshot(); }

}  // namespace nestling
