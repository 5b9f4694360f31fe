#pragma once
namespace nestling {
class AdsOverlay;
class Engine;
// The persistent house-ad layer: banner, medium rectangle, interstitial, rewarded countdown and
// the offline message, all hidden until the ad service shows them.
AdsOverlay& build_ads_overlay(Engine& engine);
}  // namespace nestling
