/*
 * Fills the panel's rows from the catalogue and the saved progress each time the panel is enabled.
 * Entries and rows pair up by index, and each row that has an AchievementItem also receives the
 * numbers its claim button checks later. The first pass in a run fills the shared lists that
 * AchievementUpdater::Add searches and counts the completed rewards not yet claimed. The shared
 * filled flag keeps later passes from repeating either step.
 */
#include "progress/achievements/achievement_manager.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achievement_item.h"
#include "progress/achievements/achievement_lists.h"
#include "progress/achievements/rgf_game_data.h"
#include "progress/achievements/rgf_global_constant.h"

namespace nestling {
namespace {

void show(const Ref<Object>& o, bool on) {
    if (Object* x = o.get()) x->set_active(on);
}

void set_text(const Ref<Text>& text, const std::string& words) {
    if (Text* t = text.get()) t->text = words;
}

}  // namespace

void AchievementManager::on_enable() {
    instance = ref<AchievementManager>();
    for (const Ref<Object>& row : AchivementObjGenrated) show(row, false);
    AchivementObjGenrated.clear();

    AchievementLists& lists = AchievementLists::Instance(engine());
    const bool first_pass = !lists.filled;
    for (std::size_t i = 0; i < Achievements.size(); ++i) {
        const Achievement& entry = Achievements[i];
        Object* row = i < achievementsRows.size() ? achievementsRows[i].get() : nullptr;
        // These lists are parallel: a position found in the keys is used to index targets and
        // names. They are filled before the check for a row, so an entry without one still takes
        // its place, with an empty reference.
        if (first_pass) {
            lists.achivementTargetPrograss.push_back(entry.TargetProgress);
            lists.achivementName.push_back(entry.Name);
            lists.achivementKeys.push_back(entry.Key);
            lists.achivementList.push_back(row ? row->ref() : Ref<Object>());
        }
        if (!row) {
            engine().log().content_error("the achievements panel has no row for \"" + entry.Key +
                                         "\"");
            continue;
        }
        row->set_active(true);
        AchivementObjGenrated.push_back(row->ref());
        fill(entry, *row, first_pass);
    }
    lists.filled = true;
    getAllTargetProcess = true;
}

void AchievementManager::fill(const Achievement& entry, Object& row, bool first_pass) {
    itemInfo = row.get<AchievementItem>();
    if (!itemInfo) {
        engine().log().content_error("the achievement row \"" + row.name + "\" has no item");
        return;
    }
    AchievementItem& item = *itemInfo;
    const RGF_GameData saved(engine());
    const float progress = saved.GetProgress(entry.Key);
    const float target = entry.TargetProgress;
    set_text(item.name, entry.Name);
    item.key = entry.Key;
    set_text(item.Description, entry.Description);
    // A target of 0 or less is reached by any progress: its bar shows full.
    if (Image* bar = item.progressSlider.get())
        bar->set_fill_amount(target > 0.0f ? progress / target : 1.0f);

    // With a target of 50, progress 30 fills the bar to 0.6 and shows "30"; progress 60 takes this
    // branch and shows "50", since the text stops at the target.
    if (progress >= target) {
        if (Image* icon = item.image.get()) icon->sprite = entry.IconComplete;
        if (saved.GetClaimed(entry.Name)) {
            show(item.claimedImage, true);
            show(item.rewardImage, false);
            show(item.claimBtn, false);
            // Sets at once the place and scale that ClaimBtn reaches by tweens, so a row claimed
            // earlier looks the same when the panel is shown again.
            if (Object* icon = item.achevmenticon.get()) {
                icon->transform.set_local_scale(AchievementItem::kClaimedIconScale);
                icon->transform.set_local_position(AchievementItem::kClaimedIconPlace);
            }
            if (Image* bar = item.progressSlider.get()) bar->object().set_active(false);
            if (Image* back = item.BackImage.get()) back->object().set_active(false);
        } else {
            show(item.claimBtn, true);
            show(item.rewardImage, false);
            // Counted on the first pass only: from then on Add raises the count itself when a
            // report reaches a target, and counting here again would add the same reward twice.
            if (first_pass) ++RGF_GlobalConstant::Instance(engine()).notificationCount;
        }
        set_text(item.curentProgress, achievement_number(target));
    } else {
        show(item.rewardImage, true);
        if (Image* icon = item.image.get()) icon->sprite = entry.IconIncomplete;
        set_text(item.curentProgress, achievement_number(progress));
    }
    set_text(item.target, achievement_number(target));
    set_text(item.rewardText, std::to_string(entry.RewardPoints));
    item.reward = entry.RewardPoints;
    // ClaimBtn compares these copies, not the saved progress, so a row becomes claimable only once
    // it is filled again.
    item.currentp = progress;
    item.targetP = target;
    if (Object* container = achivementContainer.get())
        if (row.parent() != container) row.set_parent(container);
}

void AchievementManager::on_destroy() {
    // Another panel enabled later may have taken over the shared reference, which must then stay.
    if (instance.get() == this) instance.reset();
}

void AchievementManager::Close() { object().set_active(false); }

}  // namespace nestling
