/*
 * Adds reported progress to the saved total and tells the player about it. A report that reaches
 * its target shows the unlock notice at once and raises the count of waiting rewards; one that
 * falls short joins a queue, shown one entry at a time after a delay. The playing flag guards that
 * queue: while it is set, new reports only join. It is cleared when show_next finds the queue
 * empty or a notice cannot be shown.
 */
#include "progress/achievements/achievement_updater.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achievement.h"
#include "progress/achievements/achievement_lists.h"
#include "progress/achievements/achivement_unlock_notification.h"
#include "progress/achievements/rgf_game_data.h"
#include "progress/achievements/rgf_global_constant.h"

namespace nestling {

void AchievementUpdater::awake() {
    // The first reporter made is the shared one.
    if (!Instance.get()) Instance = ref<AchievementUpdater>();
}

void AchievementUpdater::on_destroy() {
    // Only the shared updater clears the reference; once it is gone, the next one to awake takes
    // its place.
    if (Instance.get() == this) Instance.reset();
}

void AchievementUpdater::Add(const std::string& name, float progress) {
    RGF_GameData saved(engine());
    data = saved.GetProgress(name);
    const float now = data + progress;
    // Saved before the catalogue lookup, so progress on a key not found there is still kept.
    saved.SetProgress(name, now);

    const AchievementLists& lists = AchievementLists::Instance(engine());
    const int i = lists.index_of(name);
    if (i < 0) return;  // not in the catalogue, or the panel not shown yet this run
    const float target = lists.achivementTargetPrograss[static_cast<std::size_t>(i)];
    // With a target of 50, a report of 10 on a saved 40 gives 50 and unlocks; the next one finds
    // the unlocked flag set and ends here without a notice.
    if (now >= target) {
        if (saved.GetUnlocked(name)) return;
        saved.SetUnlocked(name, true);
        // Reached before this report (by reports made before the panel was first shown, which
        // that showing already counted) or already claimed: the flag only, no second notice.
        if (data >= target || saved.GetClaimed(lists.achivementName[static_cast<std::size_t>(i)]))
            return;
        show_notice(achivementUnlockNotification.get(), name + " is Unlocked", "", "");
        ++RGF_GlobalConstant::Instance(engine()).notificationCount;
        return;
    }
    // A fresh number for each report keeps two reports on the same achievement as separate
    // entries.
    dictionaryToQue[++count] = {name, progress, data};
    engine().log().info("dictionaryToQue: " + std::to_string(dictionaryToQue.size()));
    StartQueue();
}

void AchievementUpdater::StartQueue() {
    if (dictionaryToQue.empty() || playing) return;
    playing = true;
    invoke_after(kQueueDelay, [this] { show_next(); });
}

void AchievementUpdater::show_next() {
    if (dictionaryToQue.empty()) {
        playing = false;
        return;
    }
    // Copied, because the erase below destroys the entry. A report of 10 on a saved 20 then shows
    // "20" and "+10".
    const Queued next = dictionaryToQue.begin()->second;
    dictionaryToQue.erase(dictionaryToQue.begin());
    show_notice(achivementUpdateNotification.get(), next.key, achievement_number(next.before),
                "+" + achievement_number(next.added));
}

void AchievementUpdater::show_notice(Object* banner, const std::string& description,
                                     const std::string& already, const std::string& adding) {
    if (!banner) {
        engine().log().content_error("AchievementUpdater has no notice banner");
        // Lets a later report start the queue again; otherwise StartQueue would keep returning
        // early.
        playing = false;
        return;
    }
    auto* notice = banner->get<AchivementUnlockNotification>();
    if (!notice) {
        engine().log().content_error("the notice \"" + banner->name + "\" has no banner behaviour");
        playing = false;
        return;
    }
    auto set = [](const Ref<Text>& text, const std::string& words) {
        if (Text* t = text.get()) t->text = words;
    };
    set(notice->descriptionText, description);
    set(notice->alreadyPoints, already);
    set(notice->addingPoints, adding);
    // Shown again from the start if it is up already.
    banner->set_active(false);
    banner->set_active(true);
}

// Without a live shared updater the report is dropped and its progress is not saved.
void report_achievement(const std::string& key, float progress) {
    if (AchievementUpdater* updater = AchievementUpdater::Instance.get())
        updater->Add(key, progress);
}

}  // namespace nestling
