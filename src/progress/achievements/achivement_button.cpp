#include "progress/achievements/achivement_button.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achievement_updater.h"
#include "progress/achievements/rgf_global_constant.h"

namespace nestling {

void AchivementButton::Show(Engine& engine, bool shown) {
    Object* b = engine.try_find(kObjectName);
    if (!b) return;
    b->transform.set_local_scale(shown ? Vec3{1, 1, 1} : Vec3{0, 0, 0});
    // Shown, its layer comes back over the scene's interface (its "SetOrder"): a scene on its
    // way out may have lowered it under the hub's (the washing's Home and Next do).
    if (Object* layer = shown ? b->parent() : nullptr)
        for (Behaviour* behaviour : layer->get_all<Behaviour>()) behaviour->fire_event("SetOrder");
}

bool AchivementButton::Shown(Engine& engine) {
    const Object* b = engine.try_find(kObjectName);
    return b && b->transform.local_scale().x != 0.0f;
}

void AchivementButton::LevelUp() { report_achievement("bath", kBathProgress); }

void AchivementButton::refresh() {
    const int waiting = RGF_GlobalConstant::Instance(engine()).notificationCount;
    if (Object* circle = notificationCircle.get()) circle->set_active(waiting != 0);
    if (Text* t = notificationCircleText.get()) t->text = std::to_string(waiting);
}

}  // namespace nestling
