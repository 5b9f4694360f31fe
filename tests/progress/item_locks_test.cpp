// Item locks bought with coins, and gift locks.
#include <gtest/gtest.h>

#include <functional>

#include "content/common/ui.h"
#include "content/progress/item_lock.h"
#include "content/showcase/kit_demo_content.h"
#include "platform/input/input.h"
#include "progress/gift_lock.h"
#include "progress/selling_controller.h"
#include "scenes/showcase/kit_demo.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Each string is both the saved key and the name of the overlay object, so a test taps the overlay
// and reads its saved flag with the same constant.
constexpr const char* kCrownLock = "Lock_KitDemo_Crown";  // price 10
constexpr const char* kDressLock = "Lock_KitDemo_Dress";  // price 30

// Another scene that sells the same crown under the same saved key.
struct Wardrobe : MiniGameController<Wardrobe, SellingController> {
    // Opens what the store already marks as bought; a crown paid for in the kit demo is open here
    // for that reason.
    void begin() override { UnlockItemsPurchased(); }
};
void wardrobe_scene(Scene& s) {
    auto& seller = s.create("Wardrobe").add<Wardrobe>();
    Object& c = ui::canvas(s, "Canvas", 0);
    add_item_lock(seller, ui::button(c, "Crown", {0, 0}, {150, 150}, {}), kCrownLock, 10);
}

struct ItemLocks : ::testing::Test {
    testing::Harness h;
    void open(int coins) {
        // The balance is saved before the scene opens, and the tick after opening lets the scene's
        // behaviours start before a test taps anything.
        h.store().set_int("TotalCoins", coins);
        h.add_scene("KitDemo", kit_demo_content);
        h.open("KitDemo");
        h.tick();
    }
    bool crown_open() { return h.obj("Crown").get<Button>()->interactable; }
    int coins() { return h.store().get_int("TotalCoins"); }
};

TEST_F(ItemLocks, TooFewCoinsChangeNothingButShowThePanel) {
    // One coin below the crown's price of 10, the nearest balance that must be refused.
    open(9);
    h.tap(kCrownLock);
    EXPECT_EQ(coins(), 9);
    EXPECT_EQ(h.store().get_int(kCrownLock), 0);
    EXPECT_FALSE(crown_open());
    EXPECT_NE(h.find(kCrownLock), nullptr);
    EXPECT_TRUE(h.logged("Not enough coins"));
    ASSERT_NE(h.find("NotEnoughPanel"), nullptr);
    h.tap("NotEnoughClose");
    EXPECT_EQ(h.find("NotEnoughPanel"), nullptr);
}

TEST_F(ItemLocks, APriceEqualToTheBalanceBuysTheItemAndLeavesZero) {
    open(10);
    h.tap(kCrownLock);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(h.store().get_int(kCrownLock), 1);
    EXPECT_TRUE(crown_open());
    EXPECT_EQ(h.find(kCrownLock), nullptr);
    EXPECT_EQ(h.find("NotEnoughPanel"), nullptr);
    EXPECT_EQ(h.audio().play_count("sounds/chime"), 1);
    EXPECT_TRUE(h.logged("Item Purchased by Coin"));
    // The balance paid for the crown alone, so the dress keeps its lock.
    EXPECT_EQ(h.store().get_int(kDressLock), 0);
}

// A purchase acts on the overlay that was tapped, never on whatever happens to be selected, and
// only an overlay of the seller's list can be bought.
TEST_F(ItemLocks, OnlyTheTappedLockOverlayIsBought) {
    open(100);
    h.engine().input().set_selected(&h.obj(kDressLock));  // a stale selection
    h.tap(kCrownLock);
    EXPECT_EQ(coins(), 90);
    EXPECT_EQ(h.store().get_int(kCrownLock), 1);
    EXPECT_EQ(h.store().get_int(kDressLock), 0);

    // The expected error is announced before the call that raises it.
    h.expect_content_error("\"CoinsAddButton\" is not a lock overlay of \"KitDemoController\"");
    KitDemo& demo = *h.obj("KitDemoController").get<KitDemo>();
    Object& not_a_lock = h.obj("CoinsAddButton");
    // The price of 5 is well within the 90 coins left, so the refusal can come only from the
    // object not being a listed overlay, not from the balance.
    demo.LockedItems(not_a_lock, 5);
    EXPECT_EQ(coins(), 90);
    EXPECT_EQ(h.store().get_int("CoinsAddButton"), 0);
    EXPECT_NE(h.find("CoinsAddButton"), nullptr);
}

TEST_F(ItemLocks, ABoughtItemStaysOpenAfterARestartAndWhereverItsLockIsUsed) {
    open(30);
    h.tap(kCrownLock);
    // The first harness is still alive here, so the purchase has to reach the shared directory
    // without waiting for it to be destroyed.
    testing::Harness again(1, h.data_dir());  // a new start on the same device
    again.add_scene("KitDemo", kit_demo_content);
    again.add_scene("Wardrobe", wardrobe_scene);
    for (const char* scene : {"KitDemo", "Wardrobe"}) {
        again.open(scene);
        again.tick();
        EXPECT_TRUE(again.obj("Crown").get<Button>()->interactable) << scene;
        EXPECT_EQ(again.find(kCrownLock), nullptr) << scene;
    }
    again.open("KitDemo");
    again.tick();
    EXPECT_FALSE(again.obj("Dress").get<Button>()->interactable);  // not bought, still locked
}

// Gift locks open only on a saved flag, which nothing in the game sets.
TEST(GiftLocks, OpenOnlyWhenTheirFlagIsSaved) {
    struct Case {
        const char* flag;
        std::function<void(Object&)> add;
    };
    for (const Case& c : {Case{"GiftCrib", [](Object& o) { o.add<Crib2Gift>(); }},
                          Case{"GiftToy", [](Object& o) { o.add<ToyGift>(); }},
                          Case{"GiftBag", [](Object& o) { o.add<BagGift>(); }}}) {
        // Each gift runs in a fresh harness for both flag values, so a flag saved for one case
        // cannot open another.
        for (int flag : {0, 1}) {
            testing::Harness h;
            h.store().set_int(c.flag, flag);
            // Capturing c by reference is fine because the scene is built and ticked within this
            // iteration, while c still exists.
            h.add_scene("S", [&c](Scene& s) {
                Object& canvas = ui::canvas(s, "Canvas", 0);
                Object& item = ui::button(canvas, "Item", {0, 0}, {100, 100}, {});
                // Starts the item shut, so finding it interactable later proves that the gift
                // opened it.
                item.get<Button>()->interactable = false;
                c.add(ui::button(item, "GiftOverlay", {0, 0}, {100, 100}, {}));
            });
            h.open("S");
            h.tick(2);
            const bool open = flag == 1;
            EXPECT_EQ(h.obj("Item").get<Button>()->interactable, open) << c.flag << flag;
            EXPECT_EQ(h.find("GiftOverlay") == nullptr, open) << c.flag << flag;
            // An opened gift also saves 1 under its overlay's own name, a second key beside the
            // flag that opened it.
            EXPECT_EQ(h.store().get_int("GiftOverlay"), open ? 1 : 0) << c.flag << flag;
        }
    }
}

}  // namespace
}  // namespace nestling
