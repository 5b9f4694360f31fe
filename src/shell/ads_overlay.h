#pragma once
// The house-ad layer of the shipped ad service: a persistent overlay with the banner, the medium
// rectangle, the interstitial with its close button, the rewarded countdown and the offline
// message. It runs on real time, so a paused game (time scale 0) still closes its ads.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class Button;
class Text;

class AdsOverlay : public Behaviour {
public:
    static constexpr float kCloseAfter = 3.0f;       // seconds before an interstitial can close
    static constexpr float kRewardedSeconds = 3.0f;  // length of the rewarded countdown
    static constexpr float kToastSeconds = 2.0f;

    Ref<Object> Banner;
    Ref<Object> MREC;
    Ref<Object> Interstitial;
    Ref<Button> InterstitialClose;
    Ref<Object> RewardedPanel;
    Ref<Text> Countdown;
    Ref<Object> Toast;

    void start() override;
    void set_banner(bool shown);
    void set_mrec(bool shown);
    void show_interstitial();
    bool interstitial_shown() const;
    // Counts down on the rewarded panel, then calls `on_rewarded` once.
    void play_rewarded(std::function<void()> on_rewarded);
    void show_toast();

private:
    Routine interstitial_run();
    Routine rewarded_run(std::function<void()> on_rewarded);
    Routine toast_run();
};

}  // namespace nestling
