/*
 * Keeps a chain of packable items going, with one step started by the drop before it. When a held
 * item lands in its slot, its drag calls the controller through the shared instance; the
 * controller counts the item, raises the bar and switches on the next one, or leaves the scene
 * after the last. Things that do not belong act on their own and never reach the controller, so
 * they cannot move the count.
 */
#include "scenes/housework/bag_pack.h"

#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "kit/required.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr std::size_t kHint = 0;  // an item's hint, a stray thing's wrong mark

}  // namespace

// --- The controller -----------------------------------------------------------------------------

BagPack::BagPack() {
    settings.next_scene = "BagPacking";
    settings.next_placement = kPlacement;
    settings.click_on_buttons = false;  // Next and Home say a task line instead
}

void BagPack::begin() {
    // The packed count lives in GameManager, not in the scene, so it has to be zeroed before the
    // first drop: Packed compares it with 1 and with kItems.
    GameManager::Instance(engine()).bagint = 0;
    invoke_after(kIndicationDelay, [this] { IndicationPlay(); });
    engine().services().ads().ShowInterstitial(kPlacement);
    invoke_after(kBannerDelay, [this] { DelayAdShow(); });
}

void BagPack::DelayAdShow() { engine().services().ads().ShowBanner(); }

void BagPack::IndicationPlay() { show(Indication, true); }

void BagPack::DragAdd() {
    // The first item is live without this call, so count trails the item numbers by one: after the
    // second drop count is 2 and Objects[1], the third item, goes live.
    ++count;
    if (count > static_cast<int>(Objects.size())) return;
    Object* item = Objects[static_cast<std::size_t>(count - 1)].get();
    if (!item) return;
    switch_collider(item, true);
    if (auto* d = required<BagPackDrag>(*item, "BagPackDrag")) d->set_enabled(true);
    show_child(item, kHint, true);
}

void BagPack::Packed() {
    AppreciationPlay();
    TaskPlay();
    ParticlesPlay();
    // Taken by reference, so the increment lands in GameManager itself. Drops 1 to 5 bring out
    // another item, drop 6 leaves the scene, and a higher count would do neither.
    int& packed = GameManager::Instance(engine()).bagint;
    ++packed;
    add_fill(Bar, kBarStep);
    if (packed == 1) show_child(Item1.get(), kHint, false);
    if (packed < kItems) {
        engine().step_finished("packed " + std::to_string(packed));
        DragAdd();
    } else if (packed == kItems) {
        NextBtn();
        engine().log().info("Done");
    }
}

void BagPack::NextBtn() {
    TaskPlay();
    MiniGame::NextBtn();
}

void BagPack::Home() {
    TaskPlay();
    MiniGame::Home();
}

// --- The items to pack --------------------------------------------------------------------------

BagPackDrag::BagPackDrag() {
    settings.held_order = kHeldOrder;
    settings.pause_tweens = false;
    slot_ghost = {1.0f, 1.0f, 1.0f, 0.0f};  // the place stays unseen until the item is in it
    raise_slot = false;
}

void BagPackDrag::pressed() { show_child(&object(), kHint, false); }

void BagPackDrag::released() { show_child(&object(), kHint, true); }

void BagPackDrag::placed(Object& slot) {
    // The slot's picture is what stays in the bag, so the slot gets the packed order, not the
    // dragged item.
    set_sorting_order(slot, kPackedOrder);
    if (BagPack* bag = BagPack::instance.get()) bag->Packed();
}

// --- The things that do not belong --------------------------------------------------------------

BagDrag::BagDrag() {
    settings.press_sound = kWrongSound;
    settings.held_order = kHeldOrder;
    settings.pause_tweens = false;
}

void BagDrag::pressed() {
    show_child(&object(), kHint, true);
    engine().services().device().vibrate_ms(kVibrateMs);
}

void BagDrag::released() { show_child(&object(), kHint, false); }

}  // namespace nestling
