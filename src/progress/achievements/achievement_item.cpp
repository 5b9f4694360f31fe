/*
 * Pays out a completed achievement row when its claim button is pressed. AchievementManager must
 * have filled the row first, because the claim goes by the progress, target and reward copied into
 * it then. It switches the row to its claimed look, pays the coins, lowers the shared count of
 * waiting rewards and saves the claim flag that blocks a second payment.
 */
#include "progress/achievements/achievement_item.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/rgf_game_data.h"
#include "progress/achievements/rgf_global_constant.h"
#include "progress/coin_counter.h"
#include "progress/coins_particle.h"

namespace nestling {

void AchievementItem::ClaimBtn() {
    RGF_GameData saved(engine());
    const Text* shown_name = name.get();
    // The flag's key is the text on screen, and AchievementManager::fill looks it up under the
    // entry's Name, so the two must stay identical.
    const std::string claim_name = shown_name ? shown_name->text : std::string();
    // A reward pays once, whatever taps were queued.
    if (saved.GetClaimed(claim_name) || currentp < targetP) return;

    auto show = [](const Ref<Object>& o, bool on) {
        if (Object* x = o.get()) x->set_active(on);
    };
    show(claimBtn, false);
    show(claimedImage, true);
    if (Image* bar = progressSlider.get()) bar->object().set_active(false);
    if (Image* back = BackImage.get()) back->object().set_active(false);

    Tweens& tweens = engine().tweens();
    if (Object* icon = achevmenticon.get()) {
        tweens.move_local(*icon, kClaimedIconPlace, kIconMoveSeconds).ease(Ease::Linear);
        tweens.scale_local(*icon, kClaimedIconScale, kIconGrowSeconds);
    }
    if (Object* sound = engine().find("celebration"))
        if (auto* s = sound->get<AudioSource>()) s->play();

    add_coins(engine(), reward);
    play_coins_particle(engine());
    int& waiting = RGF_GlobalConstant::Instance(engine()).notificationCount;
    waiting = std::max(0, waiting - 1);
    saved.SetClaimed(claim_name, true);
}

}  // namespace nestling
