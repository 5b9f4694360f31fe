/*
 * Links what the player carries to the hints around it, and what reaches mom's mouth to the end of
 * a dish. Press and release both go through one function with a flag, so each hint's two states
 * stay side by side. At the mouth an item is first taken from the finger, then placed, then
 * animated; the drinks and the spoonful go on in routines that report to the kitchen or the soup
 * when they finish. Stages are reached through their instances, which may be null.
 */
#include "scenes/kitchen/cooking_drag.h"

#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"
#include "scenes/baby/bath_drag.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/juice_making.h"
#include "scenes/kitchen/milk_boiling.h"
#include "scenes/kitchen/soup_drags.h"
#include "scenes/kitchen/soup_making.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

// Whole names are compared, so a slice called "S1" does not count as plated and falls through to
// the juice items, where it matches nothing.
bool is_plated_slice(const std::string& name) {
    return name == "S1a" || name == "S2a" || name == "S3a" || name == "S4a";
}

bool is_orange_piece(const std::string& name) {
    return name == "right" || name == "left" || name == "left2";
}

void held_juice_item(Object& o, bool is_held) {
    JuiceMaking* juice = JuiceMaking::instance.get();
    if (!juice) return;
    const std::string& name = o.name;
    if (name == "knifeJ") {
        // The cut path of the orange being cut shows while the knife is held.
        show(juice->Indi2 ? juice->Arrow2 : juice->Arrow1, is_held);
        // Indi2 may change while the knife is held. If Arrow1 was shown at the press and Indi2 is
        // set by the release, the line above hides Arrow2 and this one hides Arrow1, so neither
        // path is left showing.
        if (!is_held) show(juice->Indi2 ? juice->Arrow1 : juice->Arrow2, false);
        show(juice->ArrowKnife, !is_held);
    } else if (name == "jug") {
        show(juice->ArrowfromJug, !is_held);
        // Both children are raised together and child 0 stays one order above child 2, 402 over
        // 401 as 6 over 5, so their overlap looks the same in the hand and at rest.
        if (Object* front = child(&o, 0)) set_sorting_order(*front, is_held ? 402 : 6);
        if (Object* juice_in = child(&o, 2)) set_sorting_order(*juice_in, is_held ? 401 : 5);
    } else if (is_orange_piece(name)) {
        show(juice->ArrowToJug, !is_held);
    }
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
        // Both stages name their pot "pan", so the name alone cannot tell which hint to switch;
        // the game manager's flag decides.
        if (!GameManager::Instance(engine()).SoupMakingIs) {
            if (MilkBoiling* milk = MilkBoiling::instance.get())
                show_child(milk->Pan.get(), MilkBoiling::kPanCarryHint, !is_held);
        } else if (SoupMaking* soup = SoupMaking::instance.get()) {
            show_child(soup->Pan.get(), SoupMaking::kPanFirstHint, !is_held);
        }
    } else if (name == "glass-front") {
        show_child(&o, 4, !is_held);
        if (Object* level = child(&o, 1)) set_sorting_order(*level, is_held ? 399 : 17);
        if (Object* front = child(&o, 3)) set_sorting_order(*front, is_held ? 300 : 16);
    } else if (is_plated_slice(name)) {
        if (CookingScene* kitchen = CookingScene::instance.get())
            show(kitchen->ArrowToEatFruit, !is_held);
    } else if (name == "towel") {
        // The reverse of the hints above: this arrow appears on the press and goes on the release.
        // Only its alpha changes; the object is not switched off.
        if (Object* arrow = engine().try_find("Arrow"))
            set_tint(*arrow, {1.0f, 1.0f, 1.0f, is_held ? 1.0f : 0.0f});
    } else {
        held_juice_item(o, is_held);
    }
}

// --- EatingColl --------------------------------------------------------------------------------

EatingColl::EatingColl() : DropTarget(Who().own_name("EatingColl")) {}

void EatingColl::MomNorml() { play_state(Mom, "MomyMenuIdle"); }

// The tag picks the way the item is consumed; an item with another tag is left untouched, still in
// the player's hand.
void EatingColl::hit(Collider& item) {
    Object& other = item.object();
    if (other.tag == "Slice")
        eat_slice(other);
    else if (other.tag == "glass")
        drink_milk(other);
    else if (other.tag == "JuiceG")
        drink_juice(other);
    else if (other.tag == "Soup")
        take_spoonful(other);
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
    // Tested before count is raised: the fourth slice arrives with count at 3, which equals
    // kSlices - 1, and is then reported as "slice eaten 4". Earlier slices bring the arrow back
    // and return without ending the dish.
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
    // The level is found through the stage's own Glass, not the glass that was touched. With no
    // stage running it is null, which drinking accepts.
    drink(glass, kMilkAtMouth, milk ? child(milk->Glass.get(), MilkBoiling::kGlassLevel) : nullptr,
          "drink taken");
}

void EatingColl::drink_juice(Object& glass) {
    // This glass is carried by a BathDrag, not a CookingDrag. The type asked for must match the
    // draggable the item really has, or take_item gets nothing to remove.
    take_item(glass, glass.get<BathDrag>());
    set_sorting_order(glass, kGlassOrder);
    JuiceMaking* juice = JuiceMaking::instance.get();
    if (juice) show(juice->GlassToDrink, false);
    drink(glass, kJuiceAtMouth, juice ? child(juice->Glass.get(), 1) : nullptr, "juice taken");
}

void EatingColl::drink(Object& glass, Vec3 at, Object* level, const std::string& taken) {
    // Parented before the tip and the position are set, since both are given in the mouth's frame.
    glass.set_parent(&object());
    glass.transform.set_local_rotation(kGlassTipDegrees);
    glass.transform.set_local_position(at);
    play_state(Mom, "MomDrinkMilk");
    if (CookingScene* kitchen = CookingScene::instance.get()) play(kitchen->Drinksound);
    engine().step_finished(taken);
    // The routine outlives this call by the length of the drink, so it is given Refs, which it
    // tests again, and not the raw pointers.
    start_routine(drinking(glass.ref(), level ? level->ref() : Ref<Object>{}));
}

Routine EatingColl::drinking(Ref<Object> glass, Ref<Object> level) {
    // Only the level's height reaches zero. Without a level there is nothing to wait for, and the
    // dish ends at once instead of after 2 s.
    if (Object* l = level.get())
        co_await engine().tweens().scale_local(*l, kDrunk, kDrinkSeconds).ease(Ease::Linear);
    play_state(Mom, "MomyMenuIdle");
    CookingScene* kitchen = CookingScene::instance.get();
    if (kitchen) stop(kitchen->Drinksound);
    // The empty glass leaves her hand as the dish ends. (Sent off in the mouth's frame, it would
    // cross the screen in one frame anyway, and stand at her lips in the frame the grid opens.)
    if (Object* g = glass.get()) g->set_active(false);
    engine().step_finished("drunk");
    if (kitchen) kitchen->NextTrue();
}

void EatingColl::take_spoonful(Object& spoon) {
    take_item(spoon, spoon.get<SoupDrag>());
    show_child(&spoon, 2, false);
    set_sorting_order(spoon, kGlassOrder);
    if (Object* soup = child(&spoon, 0)) set_sorting_order(*soup, kGlassOrder + 1);
    spoon.transform.set_local_rotation(0.0f);
    // Held up to her by the chair (the spoon is not hers to carry off).
    if (Object* chair = engine().try_find("chair")) {
        const Vec3 c = chair->transform.local_position();
        // The sum of local positions puts the spoon by the chair only while both share a parent
        // frame. A chair at (100, 50) gives (130, 210). With no chair the spoon stays where it was
        // let go.
        spoon.transform.set_local_position({c.x + kSpoonByChair.x, c.y + kSpoonByChair.y, 0.0f});
    }
    play_state(Mom, "MomDrinkMilk");
    if (CookingScene* kitchen = CookingScene::instance.get()) play(kitchen->Drinksound);
    const SoupMaking* soup = SoupMaking::instance.get();
    engine().step_finished("spoonful taken " + std::to_string(soup ? soup->spoontap : 0));
    start_routine(spoonful(spoon.ref()));
}

// The sip ends 0.5 + 0.4 = 0.9 s in, and only that is awaited. The spoon's way back takes another
// 0.5 + 0.4 s on its own, so SpoonAgain runs before the spoon has moved.
Routine EatingColl::spoonful(Ref<Object> spoon) {
    Tweens& tweens = engine().tweens();
    SoupMaking* soup = SoupMaking::instance.get();
    if (Object* on_spoon = soup ? child(soup->BowlSpoon.get(), 0) : nullptr)
        co_await tweens.scale_local(*on_spoon, {}, kSipSeconds).delay(kSipDelay).ease(Ease::Linear);
    if (CookingScene* kitchen = CookingScene::instance.get()) stop(kitchen->Drinksound);
    play_state(Mom, "MomyMenuIdle");
    if (Object* s = spoon.get())
        tweens.move_local(*s, kSpoonBack, kSpoonBackSeconds)
            .delay(kSpoonBackDelay)
            .ease(Ease::Linear);
    // Looked up afresh, because the stage may have changed during the wait above.
    if ((soup = SoupMaking::instance.get())) soup->SpoonAgain();
}

// --- Taking an item ----------------------------------------------------------------------------

void take_item(Object& item, Behaviour* drag) {
    switch_collider(&item, false);
    // A null drag is accepted: the collider is still switched off and the tweens are still
    // resumed.
    if (drag) drag->destroy();
    // Its draggable held its tweens while it was carried, and no release comes to let them go.
    item.engine().tweens().resume(item);
}

}  // namespace nestling
