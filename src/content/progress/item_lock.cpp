/*
 * Puts price overlays on locked items and builds the hidden panels that go with selling them. A
 * tap on an overlay passes that overlay and its price to the seller, which decides what happens;
 * nothing here takes coins or opens a lock. The seller also receives Refs to the items, overlays
 * and pop-up so that it can change them later.
 */
#include "content/progress/item_lock.h"

#include <algorithm>
#include <utility>

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "progress/selling_controller.h"

namespace nestling {
namespace {

// Above the scene's layers, below the reward board.
constexpr int kPanelOrder = 140;

}  // namespace

Object& add_item_lock(SellingController& seller, Object& item, const std::string& key, int price) {
    Assets& art = item.engine().services().assets();
    // All pieces scale with the shorter side, so they fit wide and tall items alike. For an item
    // of 200 by 120 the side is 120: the padlock is 60 square, and the tag is 96 by 36, centred
    // 38.4 below the middle, ending at -56.4 above the item's edge at -60.
    const Vec2 size = item.transform.size();
    const float side = std::min(size.x, size.y);

    Object& overlay = ui::button(item, key, {0, 0}, size, {0.25f, 0.2f, 0.3f, 0.45f});
    ui::image(overlay, "Padlock", {0, side * 0.12f}, {side * 0.5f, side * 0.5f}, palette::kWhite,
              art.picture("ui/lock"));
    Object& tag = ui::image(overlay, "PriceTag", {0, -side * 0.32f}, {side * 0.8f, side * 0.3f},
                            palette::kCream);
    ui::image(tag, "PriceCoin", {-side * 0.22f, 0}, {side * 0.24f, side * 0.24f}, palette::kWhite,
              art.picture("ui/coin"));
    ui::text(tag, "Price", std::to_string(price), {side * 0.12f, 0}, {side * 0.45f, side * 0.28f},
             side * 0.2f, palette::kInk);

    // A missing button is logged as a content error, but the overlay is still built and added to
    // the seller.
    if (auto* b = item.get<Button>())
        b->interactable = false;
    else
        item.engine().log().content_error("locked item \"" + item.name + "\" has no button");

    Ref<SellingController> to = seller.ref<SellingController>();
    Ref<Object> self = overlay.ref();
    // The overlay itself is passed on, and its name is the saved key. If either the seller or the
    // overlay is gone, the tap does nothing.
    overlay.get<Button>()->add_listener([to, self, price] {
        if (SellingController* s = to.get())
            if (Object* o = self.get()) s->LockedItems(*o, price);
    });
    // The two lists run in parallel: entry i of LockImage covers entry i of LockItems. Always
    // append to both together.
    seller.LockItems.push_back(item.ref());
    seller.LockImage.push_back(overlay.ref());
    return overlay;
}

Object& add_message_panel(Object& layer, const std::string& name, const std::string& words,
                          std::function<void()> on_close) {
    Assets& art = layer.engine().services().assets();
    Object& panel = ui::image(layer, name, {0, 0}, {1280, 800}, palette::kShade);
    ui::image(panel, name + "Card", {0, 0}, {620, 420}, palette::kWhite, art.picture("ui/panel"));
    ui::text(panel, name + "Text", words, {0, 40}, {540, 140}, 44, palette::kPlum);
    Object& cross = ui::action_button(panel, name + "Close", ui::Action::Close, {0, -120});
    // The close button does nothing but call `on_close`, so hiding the panel is up to that
    // function.
    cross.get<Button>()->add_listener(std::move(on_close));
    panel.set_active(false);
    return panel;
}

// Stands on a canvas of its own, so it covers the scene's layers whatever their order below 140.
// Unlike the message panel, its close button hides it without any help from the caller.
Object& add_not_enough_panel(Scene& s, SellingController& seller) {
    Assets& art = s.engine().services().assets();
    Object& canvas = ui::canvas(s, "NotEnoughCanvas", kPanelOrder);
    Object& panel = ui::image(canvas, "NotEnoughPanel", {0, 0}, {1280, 800}, palette::kShade);
    ui::image(panel, "NotEnoughCard", {0, 0}, {620, 420}, palette::kWhite, art.picture("ui/panel"));
    ui::image(panel, "NotEnoughCoin", {0, 80}, {120, 120}, palette::kWhite, art.picture("ui/coin"));
    ui::text(panel, "NotEnoughText", "You need more coins!", {0, -40}, {540, 70}, 48,
             palette::kPlum);
    Object& close = ui::action_button(panel, "NotEnoughClose", ui::Action::Close, {0, -120});
    Ref<Object> hide = panel.ref();
    close.get<Button>()->add_listener([hide] {
        if (Object* p = hide.get()) p->set_active(false);
    });
    panel.set_active(false);
    seller.NotEnoughPanel = panel.ref();
    return panel;
}

}  // namespace nestling
