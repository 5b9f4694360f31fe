#pragma once
// The item locks of a scene that sells items for coins: the base of every selling mini-game
// controller, which inherits the fields and operations below rather than copying them:
//     class BabyBath : public MiniGameController<BabyBath, SellingController> { ... };
//
// Each purchasable item (LockItems[i], an object with a button) has a lock overlay
// (LockImage[i], same order), itself a button over the item. The overlay's object name is the
// item's saved key: 1 once bought, for good and in every scene that uses the same name.
//
// A tap on an overlay names the overlay itself: LockedItems(overlay, price). Only an overlay of
// LockImage can be bought; any other object is refused, so nothing that merely happens to be
// selected can take the player's coins. Content wires the overlays with add_item_lock()
// (content/progress/item_lock.h).
#include <cstddef>
#include <vector>

#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

class Button;

class SellingController : public MiniGame {
public:
    std::vector<Ref<Object>> LockItems;  // the purchasable items; their buttons off while locked
    std::vector<Ref<Object>> LockImage;  // the lock overlay of each item, in the same order
    Ref<Object> NotEnoughPanel;          // shown when the coins do not suffice; may be empty
    Ref<Object> Obj;                     // the overlay being bought
    Ref<Button> Objbtn;                  // its button
    int count1 = 0;                      // the price being paid

    // Opens every lock whose item was bought before. Called by the controller on start.
    void UnlockItemsPurchased();
    // The player tapped the lock overlay `tapped`, whose button passes the item's price.
    // Controllers that play a sound first override it and call this one.
    virtual void LockedItems(Object& tapped, int price);
    // Buys the item under Obj for count1 coins, or shows NotEnoughPanel.
    void BuyItems();

protected:
    // The controller's purchase sound; silent unless a controller says otherwise.
    virtual void purchase_sound() {}

private:
    void open_lock(std::size_t i);
};

}  // namespace nestling
