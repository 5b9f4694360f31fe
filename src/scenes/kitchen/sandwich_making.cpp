/*
 * Drives the sandwich dish as a chain in which each stage starts the next, some by themselves and
 * some after the player acts. Once the plates are in, AddDrag offers a filling; VegDrag::placed
 * reports back through filling_placed, which offers the next or, after the sixth, sends the plates
 * away and brings the bottle. The chain then waits for sancoll::hit, whose squeeze routine calls
 * UpperBreadCome, and after that for taps on the whole sandwich. Progress is held in Itemno, count
 * and GameManager's VegCount, and the fillings and the bread find the stage through
 * SandwichMaking::instance.
 */
#include "scenes/kitchen/sandwich_making.h"

#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "scenes/kitchen/cooking_drag.h"
#include "scenes/kitchen/cooking_scene.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kBottleDepth = 1.0f;  // its box's depth, in its own units

// The three effects of a finished step, when the kitchen is there.
void celebrate() {
    if (CookingScene* kitchen = CookingScene::instance.get()) kitchen->step_effects();
}

void click() {
    if (CookingScene* kitchen = CookingScene::instance.get()) kitchen->SoundsPlay();
}

// A box the size of the object's picture, in its own units.
Vec3 picture_box(const Object& o) {
    const auto* sprite = o.get<SpriteRenderer>();
    // Without a picture the box falls back to one unit on each side.
    if (!sprite) return {1.0f, 1.0f, kBottleDepth};
    return {sprite->sprite.world_width(), sprite->sprite.world_height(), kBottleDepth};
}

}  // namespace

// --- The stage ---------------------------------------------------------------------------------

void SandwichMaking::start() {
    // Set before any stage runs, since VegDrag and sancoll reach the stage only through it.
    instance = ref<SandwichMaking>();
    GameManager::Instance(engine()).VegCount = 0;
    count = 1;
    start_routine(plates_pop_in());
}

// Each pop is awaited before the next begins, so five plates take 5 x 0.6 = 3 s, and the first
// filling is offered only after that. An empty slot takes no time but still clicks.
Routine SandwichMaking::plates_pop_in() {
    Tweens& tweens = engine().tweens();
    for (int i = 0; i < kPlates; ++i) {
        if (Object* plate = at_index(plates, i))
            co_await tweens
                .scale_local(*plate, {kPlateScale, kPlateScale, kPlateScale}, kPopSeconds)
                .ease(Ease::OutBounce);
        click();
    }
    engine().step_finished("plates in");
    AddDrag();
}

void SandwichMaking::AddDrag() {
    // Itemno starts at 0 and is raised first, so at_number gets 1 to 6. A filling gains its
    // VegDrag only here, which keeps the later ones from being carried before their turn.
    ++Itemno;
    if (Itemno > kFillings) {
        engine().log().info("Done Vegies");
        return;
    }
    if (Object* filling = at_number(Items, Itemno)) filling->add<VegDrag>();
    if (Object* hint = at_number(VegAnim, Itemno)) hint->set_active(true);
}

void SandwichMaking::filling_placed() {
    GameManager& gm = GameManager::Instance(engine());
    celebrate();
    ++gm.VegCount;
    engine().step_finished("filling " + std::to_string(gm.VegCount));
    // VegCount counts the fillings placed and Itemno those offered. The sixth placement takes this
    // branch, so AddDrag is not asked for a seventh.
    if (gm.VegCount == kFillings) {
        PlatesOut();
        engine().log().info("Scene complete");
    } else {
        AddDrag();
    }
}

void SandwichMaking::PlatesOut() { start_routine(plates_go()); }

Routine SandwichMaking::plates_go() {
    co_await wait(kPlatesOutDelay);
    Tweens& tweens = engine().tweens();
    // Starts at 1 because plate 0 holds the open sandwich. With every object present, the four
    // plates are gone 1.0 + 4 x 0.6 = 3.4 s after the routine starts, and the bottle is up at 4.0
    // s.
    for (int i = 1; i < kPlates; ++i) {
        if (Object* plate = at_index(plates, i))
            co_await tweens.scale_local(*plate, {0.0f, 0.0f, 0.0f}, kPopSeconds)
                .ease(Ease::OutBounce);
        click();
    }
    if (Object* bottle = at_index(plates, static_cast<int>(kBottle)))
        co_await tweens.scale_local(*bottle, {kPlateScale, kPlateScale, kPlateScale}, kPopSeconds)
            .ease(Ease::OutBounce);
    click();
    Katchup();
}

void SandwichMaking::Katchup() { start_routine(bottle_comes()); }

Routine SandwichMaking::bottle_comes() {
    Object* bottle = at_index(plates, static_cast<int>(kBottle));
    if (!bottle) co_return;
    co_await engine().tweens().move_local(*bottle, kBottleReady, kMoveSeconds).ease(Ease::Linear);
    // Drag and box are added only once the move has ended, so the player cannot pull the bottle
    // against the tween and this box cannot meet the bread on the way.
    bottle->add<CookingDrag>();
    show_child(bottle, kBottleHint, true);
    bottle->add<BoxCollider3D>(picture_box(*bottle));
    engine().step_finished("sauce ready");
}

void SandwichMaking::UpperBreadCome() { start_routine(top_comes_down()); }

Routine SandwichMaking::top_comes_down() {
    if (Object* top = UpperBread.get())
        co_await engine().tweens().move_local(*top, kUpperBreadOn, kMoveSeconds).ease(Ease::Linear);
    show(Arrow6, true);
    // The swap waits until the slice has landed and is done in one go, so the whole sandwich takes
    // the place of the loose parts without a gap.
    show(UpperBread, false);
    show(OldSAndwich, false);
    show(Sandwich, true);
    celebrate();
    engine().step_finished("sandwich ready");
}

// Values 1 to 3 of count go to bite and 4 goes to last_bite, which leaves it at 5, where neither
// branch applies and a tap does nothing.
void SandwichMaking::TapTap() {
    if (count < kBites)
        bite();
    else if (count == kBites)
        last_bite();
}

void SandwichMaking::bite() {
    play_state(Mom, "MomEating");
    if (CookingScene* kitchen = CookingScene::instance.get()) play(kitchen->Eatsound);
    // The part hidden has the number of the bite, 1 to 3; part 0 is left for last_bite.
    show_child(Sandwich.get(), static_cast<std::size_t>(count), false);
    invoke_after(kBackToIdle, [this] { MomNorml(); });
    ++count;
    // count has already moved on, so the bite just taken is count - 1: the first one reports "bite
    // 1".
    engine().step_finished("bite " + std::to_string(count - 1));
}

void SandwichMaking::last_bite() {
    show(Arrow6, false);
    show_child(Sandwich.get(), 0, false);
    play_state(Mom, "MomEating");
    if (Object* sandwich = Sandwich.get())
        if (auto* button = sandwich->get<Button>()) button->set_enabled(false);
    invoke_after(kBackToIdle, [this] { MomNorml(); });
    ++count;
    engine().log().info("Done");
    engine().step_finished("sandwich eaten");
    CookingScene* kitchen = CookingScene::instance.get();
    // The bite itself is complete by now; without the kitchen only the effects and NextTrue are
    // left out.
    if (!kitchen) return;
    kitchen->step_effects();
    kitchen->NextTrue();
}

void SandwichMaking::MomNorml() { play_state(Mom, "MomyMenuIdle"); }

// --- The fillings ------------------------------------------------------------------------------

void VegDrag::start() {
    SnapToSlotDrag::start();
    x = 0;
    value1 = 0.1f;
}

namespace {

// The hint of the filling on offer.
Object* offered_hint() {
    SandwichMaking* stage = SandwichMaking::instance.get();
    return stage ? at_number(stage->VegAnim, stage->Itemno) : nullptr;
}

}  // namespace

void VegDrag::pressed() {
    if (Object* hint = offered_hint()) hint->set_active(false);
}

void VegDrag::released() {
    if (Object* hint = offered_hint()) hint->set_active(true);
}

void VegDrag::placed(Object& place) {
    SandwichMaking* stage = SandwichMaking::instance.get();
    // The hints are hidden before filling_placed runs, because that call shows the next filling's
    // hint; in the other order it would vanish at once.
    if (stage)
        for (const Ref<Object>& hint : stage->VegAnim) show(hint, false);
    set_sorting_order(object(), 0);
    // Read before filling_placed raises VegCount, so the first place gets order 9 + 0 = 9 and the
    // sixth 9 + 5 = 14.
    const int placed_before = GameManager::Instance(engine()).VegCount;
    set_sorting_order(place, placed_before + SandwichMaking::kFirstLayerOrder);
    if (stage) stage->filling_placed();
}

// --- The bread, for the sauce ------------------------------------------------------------------

sancoll::sancoll() : DropTarget(Who().own_name("plate1").other_tag("Bn")) {}

void sancoll::hit(Collider& other) {
    Object& bottle = other.object();
    engine().log().info("plate1 collide");
    take_item(bottle, bottle.get<CookingDrag>());
    // Removed so that the sweep over the bread cannot set off another hit through this box.
    if (auto* box = bottle.get<BoxCollider3D>()) box->destroy();
    show_child(&bottle, SandwichMaking::kBottleHint, false);
    // The sweep tween starts from wherever the bottle is, so this gives it the same starting point
    // however the bottle was dropped.
    bottle.transform.set_local_position(kSqueezeFrom);
    engine().step_finished("sauce on bread");
    start_routine(squeeze(bottle.ref()));
}

// Takes the Ref by value because the routine outlives hit, and looks the bottle up again after
// waits since it may be gone by then. With everything present, tipping, sweeping and turning back
// take 0.4 + 5 x 0.8 + 0.4 = 4.8 s before the top slice is called.
Routine sancoll::squeeze(Ref<Object> bottle) {
    Tweens& tweens = engine().tweens();
    if (Object* b = bottle.get())
        co_await tweens.rotate_local(*b, kTipDegrees, kTurnSeconds).ease(Ease::Linear);
    // The fade is started but not awaited, so the sauce appears within 1.79 s while the 4 s sweep
    // goes on.
    if (Object* layer = SauceLayer.get())
        if (auto* sprite = layer->get<SpriteRenderer>())
            tweens.color(*sprite, kOpaqueWhite, kSauceShowsSeconds);
    if (ParticleSystem* stream = SauceP.get()) stream->play();
    // The squeezing sweep runs from the drop point to the far point and back; an odd number of
    // runs ends at the far point.
    SandwichMaking* stage = SandwichMaking::instance.get();
    // With no stage or no bottle this is null: the sweep is skipped and the stream is stopped
    // right after it starts.
    Object* sweeping =
        stage ? at_index(stage->plates, static_cast<int>(SandwichMaking::kBottle)) : nullptr;
    if (sweeping)
        co_await tweens.move_local(*sweeping, kSqueezeTo, kSweepSeconds)
            .ease(Ease::Linear)
            .loops(kSweeps, Loop::Yoyo);
    if (ParticleSystem* stream = SauceP.get()) stream->stop();
    if (Object* b = bottle.get()) {
        co_await tweens.rotate_local(*b, 0.0f, kTurnSeconds).ease(Ease::Linear);
        // Not awaited, so the bottle is still on its way out when the top slice starts down.
        if ((b = bottle.get())) tweens.move_local(*b, kGone, kSweepSeconds).ease(Ease::Linear);
    }
    if ((stage = SandwichMaking::instance.get())) stage->UpperBreadCome();
}

}  // namespace nestling
