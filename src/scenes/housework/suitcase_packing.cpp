/*
 * Counts packed items in GameManager's bagint and ends the game at the sixth. The items' drags
 * report to the controller: Picked and Dropped hide and show the first-item hint, and Packed
 * raises the count, plays the praise and shuts the case once the count is full. begin has to zero
 * the count first, since both the hint and the ending are decided by it.
 */
#include "scenes/housework/suitcase_packing.h"

#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "progress/achievements/achievement_keys.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr std::size_t kHint = 0;

}  // namespace

// --- The controller -----------------------------------------------------------------------------

Packing::Packing() {
    settings.next_placement = kPlacement;
    settings.click_on_buttons = false;  // Next and Home say a task line instead
    settings.achievement = achievement_keys::kHousework;
}

void Packing::begin() {
    GameManager::Instance(engine()).bagint = 0;
    engine().services().ads().HideBanner();
    engine().services().ads().ShowInterstitial(kPlacement);
}

void Packing::Picked() {
    show(Arrow, false);
    if (GameManager::Instance(engine()).bagint == 0) show_child(Item1.get(), kHint, false);
}

void Packing::Dropped() {
    if (GameManager::Instance(engine()).bagint == 0) show_child(Item1.get(), kHint, true);
}

void Packing::Packed() {
    AppreciationPlay();
    TaskPlay();
    ParticlesPlay();
    // A reference, so the increment is stored in GameManager, where Picked and Dropped read it.
    int& packed = GameManager::Instance(engine()).bagint;
    ++packed;
    if (packed == 1) show_child(Item1.get(), kHint, false);
    engine().step_finished("packed " + std::to_string(packed));
    // Items 1 to 5 return here; the sixth makes the count equal and goes on to shut the lid.
    if (packed != kItems) return;
    show(Arrow, false);
    show(OpenLid, false);
    show(closeLid, true);
    open_board();
    show(Next, true);
    engine().log().info("Done");
}

void Packing::NextBtn() {
    TaskPlay();
    MiniGame::NextBtn();
}

void Packing::Home() {
    TaskPlay();
    MiniGame::Home();
}

// --- The items ----------------------------------------------------------------------------------

PackingDrag::PackingDrag() {
    settings.held_order = kHeldOrder;
    settings.pause_tweens = false;
    raise_slot = false;
}

void PackingDrag::pressed() {
    if (Packing* p = Packing::instance.get()) p->Picked();
}

void PackingDrag::released() {
    if (Packing* p = Packing::instance.get()) p->Dropped();
}

void PackingDrag::placed(Object& slot) {
    // Order 1 puts the filled slot well below an item being held at 100.
    set_sorting_order(slot, kPackedOrder);
    if (Packing* p = Packing::instance.get()) p->Packed();
}

}  // namespace nestling
