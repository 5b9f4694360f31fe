/*
 * Runs the common course of a scene's controller: start() publishes it and hands over to begin(),
 * and Next leads to the reward board or out of the scene. NextCount picks between the two, while
 * reported_ limits the achievement report to one per controller. Settings must be filled in before
 * start(), which already reads them.
 */
#include "progress/mini_game.h"

#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/input/input.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achievement_keys.h"
#include "progress/achievements/achievement_updater.h"
#include "progress/achievements/achivement_button.h"
#include "progress/coin_counter.h"
#include "progress/scenetools_extra.h"

namespace nestling {

void MiniGame::start() {
    // Published before begin(), so code called from there can already reach the controller through
    // its instance.
    publish(true);
    NextCount = 0;
    // A scene without a coin counter runs no sequence for it.
    if (starstext && !settings.coins_every_frame) start_coin_counter(*this, starstext);
    begin();
}

void MiniGame::update() {
    if (settings.coins_every_frame) refresh_coins();
    if (engine().input().back_pressed()) back_key();
}

void MiniGame::on_destroy() { publish(false); }

void MiniGame::refresh_coins() {
    if (Text* t = starstext.get()) t->text = shown_coins(engine());
}

void MiniGame::NextBtn() {
    if (settings.click_on_buttons) SoundsPlay();
    // The old value is tested: the first press sees 0 and may open the board, the second sees 1
    // and leaves.
    const bool first = NextCount++ == 0;
    if (first && settings.next_opens_board) {
        open_board();
        board_opened();
        return;
    }
    go_next();
}

void MiniGame::go_next() {
    engine().scenes().load(settings.next_scene);
    if (settings.next_placement)
        engine().services().ads().ShowInterstitial(settings.next_placement);
}

void MiniGame::Home() {
    if (settings.click_on_buttons) SoundsPlay();
    engine().scenes().load(kHub);
}

void MiniGame::Celebrate() {
    step_effects();
    // Counts as a press of Next and goes through the virtual call, so a scene's override runs too.
    invoke_after(kCelebrateNextDelay, [this] { NextBtn(); });
}

void MiniGame::NextBtnAfter2star() {
    if (Object* n = Next.get()) n->set_active(true);
}

void MiniGame::open_board() {
    switch_on_reward_board(StarsClick.get());
    // The trophy stays out of the way of play and comes with the board, when a finished game
    // has counted towards it.
    AchivementButton::Show(engine(), true);
    report_finished();
}

void MiniGame::report_finished() {
    // Both open_board() and a scene itself may call this; later calls add no progress.
    if (reported_) return;
    reported_ = true;
    namespace keys = achievement_keys;
    if (settings.achievement) report_achievement(settings.achievement, keys::kFamilyStep);
    report_achievement(keys::kGames, keys::kMilestoneStep);
    report_achievement(keys::kAllGames, keys::kMilestoneStep);
}

}  // namespace nestling
