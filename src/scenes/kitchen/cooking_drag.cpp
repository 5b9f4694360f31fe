#include "scenes/kitchen/cooking_drag.h"

#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/milk_boiling.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

bool is_plated_slice(const std::string& name) {
    return name == "S1a" || name == "S2a" || name == "S3a" || name == "S4a";
}

}  // namespace

// --- CookingDrag -------------------------------------------------------------------------------

void CookingDrag::pressed() { held(true); }
void CookingDrag::released() { held(false); }

void CookingDrag::held(bool is_held) {
    Object& o = object();
    const std::string& name = o.name;
    if (name == "milk" || name == "sauce") {
        show_child(&o, 2, !is_held);
    } else if (name == "pan") {
        if (!GameManager::Instance(engine()).SoupMakingIs)
            if (MilkBoiling* milk = MilkBoiling::instance.get())
                show_child(milk->Pan.get(), MilkBoiling::kPanCarryHint, !is_held);
    } else if (name == "glass-front") {
        show_child(&o, 4, !is_held);
        if (Object* level = child(&o, 1)) set_sorting_order(*level, is_held ? 399 : 17);
        if (Object* front = child(&o, 3)) set_sorting_order(*front, is_held ? 300 : 16);
    } else if (is_plated_slice(name)) {
        if (CookingScene* kitchen = CookingScene::instance.get())
            show(kitchen->ArrowToEatFruit, !is_held);
    } else if (name == "towel") {
        if (Object* arrow = engine().try_find("Arrow"))
            set_tint(*arrow, {1.0f, 1.0f, 1.0f, is_held ? 1.0f : 0.0f});
    }
}

// --- EatingColl --------------------------------------------------------------------------------

EatingColl::EatingColl() : DropTarget(Who().own_name("EatingColl")) {}

void EatingColl::MomNorml() { play_state(Mom, "MomyMenuIdle"); }

void EatingColl::hit(Collider& item) {
    Object& other = item.object();
    if (other.tag == "Slice")
        eat_slice(other);
    else if (other.tag == "glass")
        drink_milk(other);
}

void EatingColl::eat_slice(Object& slice) {
    // Taken once: no second overlap, no release (the finger may still hold it).
    take_item(slice, slice.get<CookingDrag>());
    CookingScene* kitchen = CookingScene::instance.get();
    if (kitchen) show(kitchen->ArrowToEatFruit, false);
    slice.set_parent(&object());
    slice.transform.set_local_position({0.0f, 0.0f, 0.0f});
    engine().tweens().scale_local(slice, {0.0f, 0.0f, 0.0f}, kBiteSeconds).ease(Ease::Linear);
    play_state(Mom, "MomEating");
    if (kitchen) play(kitchen->Eatsound);
    invoke_after(kBackToIdle, [this] { MomNorml(); });
    const bool last = count == kSlices - 1;
    ++count;
    engine().step_finished("slice eaten " + std::to_string(count));
    if (!last) {
        if (kitchen) show(kitchen->ArrowToEatFruit, true);
        return;
    }
    engine().log().info("done eating apple");
    play_state(Mom, "MomyMenuIdle");
    if (kitchen) kitchen->NextTrue();
}

void EatingColl::drink_milk(Object& glass) {
    take_item(glass, glass.get<CookingDrag>());
    set_sorting_order(glass, kGlassOrder);
    show_child(&glass, MilkBoiling::kGlassHint, false);
    MilkBoiling* milk = MilkBoiling::instance.get();
    drink(glass, kMilkAtMouth, milk ? child(milk->Glass.get(), MilkBoiling::kGlassLevel) : nullptr);
}

void EatingColl::drink(Object& glass, Vec3 at, Object* level) {
    glass.set_parent(&object());
    glass.transform.set_local_rotation(kGlassTipDegrees);
    glass.transform.set_local_position(at);
    play_state(Mom, "MomDrinkMilk");
    if (CookingScene* kitchen = CookingScene::instance.get()) play(kitchen->Drinksound);
    engine().step_finished("drink taken");
    start_routine(drinking(glass.ref(), level ? level->ref() : Ref<Object>{}));
}

Routine EatingColl::drinking(Ref<Object> glass, Ref<Object> level) {
    if (Object* l = level.get())
        co_await engine().tweens().scale_local(*l, kDrunk, kDrinkSeconds).ease(Ease::Linear);
    play_state(Mom, "MomyMenuIdle");
    CookingScene* kitchen = CookingScene::instance.get();
    if (kitchen) stop(kitchen->Drinksound);
    if (Object* g = glass.get())
        engine().tweens().move_local(*g, kGlassAway, kGlassAwaySeconds).ease(Ease::Linear);
    engine().step_finished("drunk");
    if (kitchen) kitchen->NextTrue();
}

// --- Taking an item ----------------------------------------------------------------------------

void take_item(Object& item, Behaviour* drag) {
    switch_collider(&item, false);
    if (drag) drag->destroy();
    // Its draggable held its tweens while it was carried, and no release comes to let them go.
    item.engine().tweens().resume(item);
}

}  // namespace nestling
