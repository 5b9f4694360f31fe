/*
 * Turns each placed laundry item into progress through the washing. LaundryDrag::placed runs the
 * common part in a fixed order, and its subclasses supply the counter to raise, the slot's
 * treatment and the step that follows a full count. The counters live in GameManager and are
 * zeroed by CloseWashing::begin; the hint comes from settings, which CloseWashing fills in right
 * after adding the drag. SuitDrag stands apart and sets how a washed cloth follows the pointer.
 */
#include "scenes/housework/washing_drags.h"

#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "scenes/housework/washing_scene.h"
#include "state/game_manager.h"

namespace nestling {

// --- The snap items -----------------------------------------------------------------------------

LaundryDrag::LaundryDrag() {
    raise_slot = false;             // the place keeps its own order while the item is held
    settings.pause_tweens = false;  // nothing of theirs moves but the pegs
}

void LaundryDrag::pressed() { show(settings.hint, false); }

void LaundryDrag::released() { show(settings.hint, true); }

void LaundryDrag::placed(Object& slot) {
    GameManager& run = GameManager::Instance(engine());
    int& count = placed_count(run);
    // fill must see the count before it is raised: the first cloth in the drum gets 0 + 7 = 7, the
    // sixth 5 + 7 = 12.
    fill(slot, count);
    show(settings.hint, false);
    set_sorting_order(object(), 0);
    CloseWashing* washing = CloseWashing::instance.get();
    if (washing) {
        washing->AppreciationPlay();
        washing->TaskPlay();
        washing->ParticlesPlay();
    }
    ++count;
    engine().step_finished(std::string(step()) + " " + std::to_string(count));
    // The hint hidden above comes back while items remain; the sixth skips that and moves the
    // scene on.
    if (count != CloseWashing::kClothes) {
        show(settings.hint, true);
        return;
    }
    if (washing) all_placed(*washing);
}

DecorationDrag::DecorationDrag() {
    slot_ghost = {1.0f, 1.0f, 1.0f, 0.0f};  // the drum's places stay unseen until filled
}

int& DecorationDrag::placed_count(GameManager& run) const { return run.suitno; }

void DecorationDrag::fill(Object& slot, int already_placed) {
    set_sorting_order(slot, already_placed + kFirstStackOrder);  // later clothes lie on top
}

void DecorationDrag::all_placed(CloseWashing& washing) { washing.BasketOut(); }

int& DryingDrag::placed_count(GameManager& run) const { return run.Dryno; }

void DryingDrag::all_placed(CloseWashing& washing) { washing.Basket3Out(); }

DryingDrag2::DryingDrag2() { settings.pause_tweens = true; }  // the rocking holds while held

int& DryingDrag2::placed_count(GameManager& run) const { return run.Pinno; }

void DryingDrag2::all_placed(CloseWashing& washing) {
    washing.NextTrueTime();
    engine().log().info("Scene complete");
}

// --- The washed clothes -------------------------------------------------------------------------

SuitDrag::SuitDrag() { settings.pause_tweens = false; }

// x and y come from the target, while its z is dropped for a fixed one.
void SuitDrag::follow(Vec3 p) { object().transform.set_position({p.x, p.y, 1.0f}); }

}  // namespace nestling
