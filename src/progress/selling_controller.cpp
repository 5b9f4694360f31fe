/*
 * Sells locked items for saved coins and reopens those already bought. A tap on an overlay goes to
 * LockedItems(), which checks it and records the overlay and price for BuyItems() to act on. A
 * purchase is saved under the overlay's name, the same key UnlockItemsPurchased() reads, so two
 * overlays sharing a name would also share their purchase.
 */
#include "progress/selling_controller.h"

#include <string>

#include "kit/required.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "platform/store/store.h"
#include "progress/coin_counter.h"

namespace nestling {

void SellingController::UnlockItemsPurchased() {
    Store& store = engine().services().store();
    for (std::size_t i = 0; i < LockImage.size(); ++i)
        if (Object* overlay = LockImage[i].get(); overlay && store.get_int(overlay->name, 0) == 1)
            open_lock(i);
}

// LockImage and LockItems are paired by index here, so their order must agree; a purchase finds
// its item through the overlay's parent instead.
void SellingController::open_lock(std::size_t i) {
    if (i >= LockItems.size()) {
        engine().log().content_error("lock overlay " + std::to_string(i) + " has no item");
        return;
    }
    if (Object* item = LockItems[i].get())
        if (auto* button = required<Button>(*item, "button")) button->interactable = true;
    if (Object* overlay = LockImage[i].get()) overlay->set_active(false);
}

void SellingController::LockedItems(Object& tapped, int price) {
    bool is_lock = false;
    for (const Ref<Object>& overlay : LockImage) is_lock = is_lock || overlay.get() == &tapped;
    if (!is_lock) {
        engine().log().content_error("\"" + tapped.name + "\" is not a lock overlay of \"" +
                                     object().name + "\"");
        return;
    }
    Object* item = tapped.parent();
    // Checked before any coins are taken, so a tap with no button to enable costs nothing.
    if (!item || !required<Button>(*item, "button")) return;
    Obj = tapped.ref();
    Button* own = tapped.get<Button>();
    Objbtn = own ? own->ref<Button>() : Ref<Button>();
    count1 = price;
    BuyItems();
}

void SellingController::BuyItems() {
    Object* overlay = Obj.get();
    if (!overlay) return;
    // Must come before the payment, since add_coins() would just stop at 0 and the item would go
    // for less. A balance equal to the price is enough: 50 coins buy an item at 50 and leave 0.
    if (total_coins(engine()) < count1) {
        engine().log().info("Not enough coins");
        if (Object* panel = NotEnoughPanel.get()) panel->set_active(true);
        return;
    }
    add_coins(engine(), -count1);
    engine().log().info("Coins left = " + std::to_string(total_coins(engine())));
    if (Object* item = overlay->parent())
        if (auto* button = required<Button>(*item, "button")) button->interactable = true;
    engine().services().store().set_int(overlay->name, 1);
    engine().log().info("Item Purchased by Coin");
    overlay->set_active(false);
    purchase_sound();
}

}  // namespace nestling
