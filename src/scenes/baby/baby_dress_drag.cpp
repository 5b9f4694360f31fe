/*
 * Adds the dressing scene's reactions to the return-home drag: a press clears the guide, and a
 * release restores the item and opens the list that matches the number in its name. It reaches the
 * scene through the instances of BabyDressing and BabyDressingColl, and does without whichever is
 * absent.
 */
#include "scenes/baby/baby_dress_drag.h"

#include <algorithm>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene_manager.h"
#include "scenes/baby/baby_dressing.h"

namespace nestling {
namespace {

constexpr float kScrollerX = 3.66f;
constexpr float kScrollerLowest = -13.1f, kScrollerHighest = 4.02f;
constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr const char* kBabyScene = "BabyDressing";
constexpr const char* kFirstBabyItem = "Image2";

}  // namespace

BabyDressDrag::BabyDressDrag() {
    settings.held_order = kHeldOrder;
    settings.pause_tweens = false;
}

void BabyDressDrag::start() {
    ReturnHomeDrag::start();
    instance = ref<BabyDressDrag>();
    objscale = object().transform.local_scale();
}

void BabyDressDrag::pressed() {
    if (engine().scenes().active_name() != kBabyScene) return;
    BabyDressing* dressing = BabyDressing::instance.get();
    if (!dressing) return;
    show(dressing->IndicationObj, false);
    if (object().name == kFirstBabyItem) show(dressing->indication, false);
}

void BabyDressDrag::released() {
    if (engine().scenes().active_name() != kBabyScene) return;
    Object& item = object();
    set_tint(item, kOpaqueWhite);
    // Done before the checks below, so an item hidden by a drop can be seen and used again even if
    // no list opens.
    switch_collider(&item, true);
    BabyDressing* dressing = BabyDressing::instance.get();
    if (!dressing) return;
    show(dressing->IndicationObj, false);
    if (item.name == kFirstBabyItem) show(dressing->indication, false);
    // An item without a list of its number just went home.
    BabyDressingColl* coll = BabyDressingColl::instance.get();
    // "Image2" gives 2 and so the second list; a name without a number gives 0, which has no list.
    Object* list = coll ? coll->list(item_number(item.name)) : nullptr;
    if (!list) return;
    dressing->GridEnter(item_number(item.name));
    // Hides the lists first, so that only this item's list is open afterwards.
    dressing->FalseObject();
    show(dressing->Scrollers, true);
    list->set_active(true);
}

void BabyDressDrag::follow(Vec3 p) {
    if (object().name != "scroller") {
        follow_flat(p);
        return;
    }
    // The pointer's x is ignored and y is held to the limits: a pointer at y 10 leaves the
    // scroller at 4.02.
    follow_flat({kScrollerX, std::clamp(p.y, kScrollerLowest, kScrollerHighest), 0.0f});
    ActionMoveEvent.raise();
}

}  // namespace nestling
