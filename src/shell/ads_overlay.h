#pragma once
// The house-ad layer of the shipped ad service: a persistent overlay with the banner, the medium
// rectangle, the interstitial with its close button, the rewarded countdown and the offline
// message. It draws above everything a scene holds, its celebrations included. It runs on real
// time, so a paused game (time scale 0) still closes its ads.
//
// The banner, the medium rectangle and the interstitial offer the game's own mini-games, a
// different one each time they are shown, never the one being played or opened. It takes the taps
// that land on it and does nothing with them, so a child's tap there never reaches the game under
// it; scenes keep the strip it covers free of anything a child must touch.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class Button;
class Image;
class Text;

// One house ad: a game of Nestling (never offered while it is being played), its picture and
// the words beside it.
struct HouseAd {
    std::string scene;
    std::string picture;  // resource path
    std::string words;
};

class AdsOverlay : public Behaviour {
public:
    static constexpr float kCloseAfter = 3.0f;       // seconds before an interstitial can close
    static constexpr float kRewardedSeconds = 3.0f;  // length of the rewarded countdown
    static constexpr float kToastSeconds = 2.0f;
    // Above every scene's layers and effects.
    static constexpr int kSortingOrder = 10000;
    // The banner's rectangle on the 1280 x 800 canvas: centred at the bottom, its centre
    // (0, kBannerY). Nothing a child must touch may lie under it while it shows.
    static constexpr float kBannerWidth = 640.0f;
    static constexpr float kBannerHeight = 80.0f;
    static constexpr float kBannerY = -400.0f + kBannerHeight / 2.0f;

    Ref<Object> Banner;
    Ref<Object> MREC;
    Ref<Object> Interstitial;
    Ref<Button> InterstitialClose;
    Ref<Object> RewardedPanel;
    Ref<Text> Countdown;
    Ref<Object> Toast;
    Ref<Image> BannerPicture, MRECPicture, InterstitialPicture;
    Ref<Text> BannerText, MRECText, InterstitialText;
    std::vector<HouseAd> BannerAds;  // offered in turn

    void start() override;
    void set_banner(bool shown);
    void set_mrec(bool shown);
    void show_interstitial();
    bool interstitial_shown() const;
    bool banner_shown() const;
    // Counts down on the rewarded panel, then calls `on_rewarded` once.
    void play_rewarded(std::function<void()> on_rewarded);
    void show_toast();

private:
    void next_house_ad(Image* picture, Text* words);
    std::size_t next_ad_ = 0;
    Routine interstitial_run();
    Routine rewarded_run(std::function<void()> on_rewarded);
    Routine toast_run();
};

}  // namespace nestling
