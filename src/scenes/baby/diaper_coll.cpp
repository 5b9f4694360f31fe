/*
 * Puts the dropped diaper on the baby within a single call, then hands over to DiaperScene for the
 * effects and the blanket.
 */
#include "scenes/baby/diaper_coll.h"

#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "scenes/baby/diaper_drag.h"
#include "scenes/baby/diaper_scene.h"

namespace nestling {

void DiaperColl::hit(Collider& grip) {
    Object& diaper = grip.object();
    grip.set_enabled(false);
    switch_collider(&object(), false);
    if (auto* drag = diaper.get<DiaperDrag>()) drag->destroy();
    show(OldDiaper, false);
    const Color clear{1.0f, 1.0f, 1.0f, 0.0f};
    // Either pointer may be showing at this moment, and with the draggable gone no release will
    // swap them, so both are cleared here.
    tint(engine().find(DiaperDrag::kToBaby), clear);
    tint(engine().find(DiaperDrag::kAtBaby), clear);
    diaper.transform.set_local_position(DiaperScene::kDiaperOnBaby);
    const float s = DiaperScene::kOnBabyScale;
    diaper.transform.set_local_scale({s, s, s});
    DiaperScene* scene = DiaperScene::instance.get();
    if (!scene) return;
    scene->AppreciationPlay();
    scene->TaskPlay();
    scene->ParticlesPlay();
    engine().step_finished("diaper on");
    scene->BlanketTime();
}

}  // namespace nestling
