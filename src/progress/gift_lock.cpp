/*
 * Opens an item at start if the flag passed in by the derived class is saved as 1; otherwise the
 * overlay stays and the item is left as it was.
 */
#include "progress/gift_lock.h"

#include "kit/required.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "platform/store/store.h"
#include "state/saved_keys.h"

namespace nestling {

Crib2Gift::Crib2Gift() : GiftLock(saved_keys::kGiftCrib) {}
ToyGift::ToyGift() : GiftLock(saved_keys::kGiftToy) {}
BagGift::BagGift() : GiftLock(saved_keys::kGiftBag) {}

void GiftLock::start() {
    Store& store = engine().services().store();
    if (store.get_int(flag_) != 1) return;
    Object* item = object().parent();
    // Checked before anything is saved or destroyed, so an overlay without a parent stays in
    // place.
    if (!item) {
        engine().log().content_error("gift lock \"" + object().name + "\" has no item above it");
        return;
    }
    if (auto* button = required<Button>(*item, "button")) button->interactable = true;
    store.set_int(object().name, 1);
    object().destroy();
}

}  // namespace nestling
