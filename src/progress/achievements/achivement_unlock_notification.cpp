#include "progress/achievements/achivement_unlock_notification.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "progress/achievements/achievement_updater.h"

namespace nestling {

void AchivementUnlockNotification::on_enable() {
    engine().step_finished(object().name);
    invoke_after(kShownSeconds, [this] {
        if (AchievementUpdater* updater = AchievementUpdater::Instance.get()) {
            updater->playing = false;
            updater->StartQueue();
        }
        object().set_active(false);
    });
}

}  // namespace nestling
