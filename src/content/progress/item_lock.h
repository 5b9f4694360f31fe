#pragma once
// The content of item locks: a lock overlay over a purchasable item button, and the panel that
// says the coins do not suffice. The overlay's name is the item's saved key, so it must be
// unique across the game (for example "Lock_BabyRoom_Floor5").
#include <functional>
#include <string>

namespace nestling {

class Object;
class Scene;
class SellingController;

// Covers `item` (an interface object with a button and a rectangle) with a padlock overlay that
// shows `price` in coins; the item's button is off while the lock is closed. Tapping the overlay
// asks `seller` to sell it. Appends item and overlay to the seller's LockItems and LockImage.
Object& add_item_lock(SellingController& seller, Object& item, const std::string& key, int price);

// A hidden note over the dimmed screen (a seller's "buy it with coins", "watch a video"):
// `words` on a card, and the close button `name` + "Close", which calls `on_close`.
Object& add_message_panel(Object& layer, const std::string& name, const std::string& words,
                          std::function<void()> on_close);

// The hidden "not enough coins" pop-up, made the seller's NotEnoughPanel; its close button
// hides it again.
Object& add_not_enough_panel(Scene& scene, SellingController& seller);

}  // namespace nestling
