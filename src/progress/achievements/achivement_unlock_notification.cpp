/*
 * Each showing places the banner and arms a timer, which frees the reporter for its next queued
 * notice and then hides the banner.
 */
#include "progress/achievements/achivement_unlock_notification.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "progress/achievements/achievement_updater.h"
#include "progress/achievements/achivement_button.h"

namespace nestling {

void AchivementUnlockNotification::on_enable() {
    update();
    engine().step_finished(object().name);
    invoke_after(kShownSeconds, [this] {
        if (AchievementUpdater* updater = AchievementUpdater::Instance.get()) {
            // Cleared before StartQueue(), which plays nothing while this flag is set.
            updater->playing = false;
            updater->StartQueue();
        }
        object().set_active(false);
    });
}

void AchivementUnlockNotification::update() {
    const Vec2 at = AchivementButton::Shown(engine()) ? under_top_row : at_top;
    object().transform.set_local_position({at.x, at.y, 0});
}

}  // namespace nestling
