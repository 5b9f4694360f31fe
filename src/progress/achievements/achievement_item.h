#pragma once
// One row of the achievements panel: its icon, texts and progress bar, and its claim button,
// which pays the reward of a completed row once.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace nestling {

class Image;
class Text;

class AchievementItem : public Behaviour {
public:
    // Where the icon settles once claimed, over the bar's place (canvas units, in the row).
    static constexpr Vec3 kClaimedIconPlace{481.0f, -30.0f, 0.0f};
    static constexpr Vec3 kClaimedIconScale{1.4f, 1.4f, 0.0f};
    static constexpr float kIconMoveSeconds = 0.2f;
    static constexpr float kIconGrowSeconds = 0.4f;

    Ref<Image> image;  // the icon
    Ref<Text> name, Description, rewardText, target, curentProgress;
    std::string key;
    Ref<Image> progressSlider;  // filled by progress over target
    Ref<Image> BackImage;       // the bar's trough
    Ref<Object> claimedImage, rewardImage, achevmenticon, claimBtn;
    float currentp = 0.0f, targetP = 0.0f;
    int reward = 0;  // the coins its rewardText shows

    // Bound to the claim button.
    void ClaimBtn();
};

}  // namespace nestling
