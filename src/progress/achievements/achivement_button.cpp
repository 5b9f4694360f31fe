#include "progress/achievements/achivement_button.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achievement_updater.h"
#include "progress/achievements/rgf_global_constant.h"

namespace nestling {

void AchivementButton::Show(Engine& engine, bool shown) {
    if (Object* b = engine.try_find(kObjectName))
        b->transform.set_local_scale(shown ? Vec3{1, 1, 1} : Vec3{0, 0, 0});
}

void AchivementButton::LevelUp() { report_achievement("bath", kBathProgress); }

void AchivementButton::refresh() {
    const int waiting = RGF_GlobalConstant::Instance(engine()).notificationCount;
    if (Object* circle = notificationCircle.get()) circle->set_active(waiting != 0);
    if (Text* t = notificationCircleText.get()) t->text = std::to_string(waiting);
}

}  // namespace nestling
