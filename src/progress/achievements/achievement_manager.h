#pragma once
// The achievements panel: each time it is shown it fills one row per catalogue entry with the
// saved progress, and on its first showing in a run it makes the catalogue known to reports and
// counts the rewards waiting to be claimed.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "progress/achievements/achievement.h"

namespace nestling {

class AchievementItem;

class AchievementManager : public Behaviour {
public:
    static inline Ref<AchievementManager> instance;

    std::vector<Achievement> Achievements;      // the catalogue
    std::vector<Ref<Object>> achievementsRows;  // at least one per entry, each an AchievementItem
    Ref<Object> achivementContainer;            // rows go under it when set
    std::vector<Ref<Object>> AchivementObjGenrated;  // the rows shown
    bool getAllTargetProcess = false;                // the shared lists are filled
    AchievementItem* itemInfo = nullptr;             // the row being filled

    void on_enable() override;
    void on_destroy() override;

    // Hides the panel.
    void Close();

private:
    void fill(const Achievement& entry, Object& row, bool first_pass);
};

}  // namespace nestling
