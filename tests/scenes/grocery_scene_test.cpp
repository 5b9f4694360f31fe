// The grocery shop played by drags: the list and its refills, paying, the bar and the count to
// nine, refusals, the pop-up when the cash is short and the shelf that stops while a product
// is held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/kitchen/grocery_content.h"
#include "platform/audio/audio_source.h"
#include "platform/input/scroll_snap_rect.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "progress/scenetools_extra.h"
#include "scenes/kitchen/grocery_scene.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct Shop : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        h.add_scene("GroceryScene", grocery_content);
        h.add_scene("MiniGameCash", [](Scene&) {});
        h.add_scene("SelectionScene", [](Scene&) {});
    }
    // Opens the shop with this much cash, and lets the shelf slide in.
    void open(int cash) {
        gm().cashamount = cash;
        h.open("GroceryScene");
        h.tick();
        h.seconds(1.1f);
    }

    GameManager& gm() { return GameManager::Instance(h.engine()); }
    GroceryScene& shop() { return *h.obj("GroceryController").get<GroceryScene>(); }
    BagCollider& bag() { return *h.obj("bag").get<BagCollider>(); }
    Object& product(int i) { return *shop().Panel1[static_cast<std::size_t>(i)]; }
    Object& slot(int i) { return *shop().Grid[static_cast<std::size_t>(i)]; }
    const std::string& picture(Object& o) { return o.get<Image>()->sprite.path; }
    std::string text(const Ref<Text>& t) { return t->text; }

    // Turns the shelf to the product's bay and carries it to the bag.
    void buy(Object& item) {
        for (int bay = 0; bay < 4; ++bay) {
            h.obj("Shelf").get<ScrollSnapRect>()->go_to(bay);
            h.seconds(0.5f);
            const float x = h.screen_of(item).x;
            if (x > 0.0f && x < 760.0f) break;  // within the shelf's window
        }
        h.drag(h.screen_of(item), h.screen_of_world(h.obj("bag").transform.position().xy()));
    }
    // The product the list's first slot shows.
    Object& listed_first() {
        for (const Ref<Object>& p : shop().Panel1)
            if (picture(*p) == picture(slot(0)) && p->get<ItemsDrag>()) return *p;
        ADD_FAILURE() << "no product on the shelf shows " << picture(slot(0));
        return product(0);
    }
};

TEST_F(Shop, TheFirstListShowsProductsOneToSixAndOnlyTheyAreForSale) {
    gm().GroceryCounter = 4;  // from an earlier visit
    open(100);
    EXPECT_EQ(gm().GroceryCounter, 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(picture(slot(i)), picture(product(i + 1))) << "slot " << i;
        EXPECT_EQ(product(i + 1).tag, "GroceryItem");
    }
    for (int i : {0, 7, 8, 19}) EXPECT_EQ(product(i).tag, "Untagged") << "product " << i;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(slot(i).tag, "GroceryItem");
        EXPECT_EQ(slot(i).transform.local_scale(), (Vec3{0.8f, 0.8f, 1}));
    }
    EXPECT_EQ(slot(5).tag, "Untagged");
    EXPECT_EQ(h.obj("Content").transform.local_position(), GroceryScene::kShelfIn);
    EXPECT_TRUE(h.obj("Shelf").get<ScrollSnapRect>()->enabled());
    EXPECT_NE(h.find("Arrow"), nullptr);
    EXPECT_EQ(h.ads().calls(), (std::vector<RecordedCall>{{"HideBanner", ""},
                                                          {"ShowInterstitial", "Shopping Scene"}}));
    // The shelf slid past the bag: nothing on it met the bag.
    EXPECT_EQ(h.device().calls().size(), 0u);
    EXPECT_EQ(gm().cashamount, 100);
}

TEST_F(Shop, NineProductsFromTheListFillTheBarInNinthsAndBringTheBoard) {
    open(1000);
    int cash = 1000;
    for (int k = 1; k <= 9; ++k) {
        Object& item = listed_first();
        const int price = std::stoi(item.child(0)->name);
        buy(item);
        cash -= price;
        EXPECT_EQ(gm().cashamount, cash) << "product " << k;
        EXPECT_EQ(item.parent(), &h.obj("bag"));
        EXPECT_EQ(shop().FillCounter, static_cast<float>(k) / 9.0f);
        EXPECT_EQ(shop().Bar->fill_amount(), static_cast<float>(k) / 9.0f);
        h.seconds(1.1f);  // the slot is ticked and refilled
        EXPECT_EQ(text(shop().Items), std::to_string(k));
        EXPECT_EQ(text(shop().CashAmountCollected), std::to_string(cash));
        if (k < 9) {
            EXPECT_EQ(h.find("Complete"), nullptr);
        }
    }
    EXPECT_EQ(shop().FillCounter, 1.0f);
    EXPECT_EQ(bag().CheckingAgain1, 9);
    EXPECT_EQ(bag().AgainNum, 16);
    EXPECT_TRUE(h.logged("Shoping Done"));
    h.seconds(1.0f);
    EXPECT_EQ(h.find("Complete"), nullptr);
    EXPECT_NE(h.find("Next"), nullptr);
    EXPECT_EQ(h.find("MainGrid"), nullptr);
    EXPECT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    h.tap("Next");
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(Shop, ExactlyEnoughCashBuysAndLeavesNothing) {
    open(10);  // the banana costs 10
    ASSERT_EQ(product(1).child(0)->name, "10");
    buy(product(1));
    EXPECT_EQ(gm().cashamount, 0);
    EXPECT_EQ(gm().GroceryCounter, 1);
}

TEST_F(Shop, TooLittleCashShowsThePopUpAndChangesNothingTillItsButtonGoesToCatchMore) {
    open(15);
    ASSERT_EQ(product(4).child(0)->name, "20");  // the bread
    const Vec3 home = product(4).transform.local_position();
    buy(product(4));
    EXPECT_NE(h.find("PopUp"), nullptr);
    EXPECT_EQ(h.audio().play_count("voice/kitchen_not_enough"), 1);
    EXPECT_EQ(gm().cashamount, 15);
    EXPECT_EQ(gm().GroceryCounter, 0);
    EXPECT_EQ(picture(slot(3)), picture(product(4)));
    EXPECT_EQ(product(4).transform.local_position(), home);  // back on the shelf
    EXPECT_NE(product(4).get<ItemsDrag>(), nullptr);
    h.tap("MoreCash");
    h.tick();
    EXPECT_EQ(h.scene_name(), "MiniGameCash");
    EXPECT_EQ(gm().cashamount, 15);  // the cash goes along
}

TEST_F(Shop, AProductOffTheListOrWithoutAPriceOnlyVibrates) {
    open(100);
    product(3).child(0)->name = "ten";  // the milk, listed, but its price is no number
    for (int i : {0, 3}) {
        h.device().clear();
        const Vec3 home = product(i).transform.local_position();
        buy(product(i));
        EXPECT_EQ(h.device().calls(), (std::vector<RecordedCall>{{"vibrate", ""}})) << i;
        EXPECT_EQ(product(i).transform.local_position(), home);
    }
    EXPECT_TRUE(h.logged(" no neeeeeeeed "));
    EXPECT_EQ(gm().cashamount, 100);
    EXPECT_EQ(gm().GroceryCounter, 0);
    EXPECT_EQ(h.find("PopUp"), nullptr);
}

TEST_F(Shop, TheSixthProductIsPaidForAndBaggedWithoutCounting) {
    open(100);
    buy(product(6));  // the cheese: on the list's sixth slot, which is not compared
    EXPECT_EQ(gm().cashamount, 70);
    EXPECT_EQ(product(6).parent(), &h.obj("bag"));
    EXPECT_EQ(gm().GroceryCounter, 0);
    EXPECT_EQ(bag().AgainNum, 7);
    EXPECT_EQ(h.device().calls(), (std::vector<RecordedCall>{{"vibrate_ms", "40"}}));
}

TEST_F(Shop, TwoSlotsShowingTheSameProductAreBothTickedAndCountTwice) {
    open(100);
    slot(1).get<Image>()->sprite = slot(0).get<Image>()->sprite;  // the banana twice
    buy(product(1));
    EXPECT_EQ(gm().GroceryCounter, 2);
    EXPECT_EQ(bag().CheckingAgain1, 2);
    EXPECT_EQ(bag().AgainNum, 9);
    EXPECT_EQ(picture(slot(0)), picture(product(8)));
    EXPECT_EQ(picture(slot(1)), picture(product(9)));
    EXPECT_EQ(product(8).tag, "GroceryItem");
    EXPECT_EQ(product(9).tag, "GroceryItem");
    EXPECT_EQ(shop().FillCounter, 2.0f / 9.0f);
}

TEST_F(Shop, ATickPastTheCatalogueLeavesItsSlotEmpty) {
    open(100);
    bag().AgainNum = 19;  // the catalogue's last product is on the list already
    buy(product(1));
    EXPECT_EQ(bag().AgainNum, 20);
    EXPECT_EQ(picture(slot(0)), "");
    EXPECT_EQ(gm().GroceryCounter, 1);
    h.seconds(1.1f);
    EXPECT_EQ(slot(0).transform.local_scale(), (Vec3{0, 0, 0}));  // and it stays away
}

TEST_F(Shop, TheSlotShowsItsTickWhileItShrinksAndTheNextProductWithout) {
    open(100);
    buy(product(2));
    Object& tick = *slot(1).child(0);
    EXPECT_EQ(tick.get<Image>()->color.a, 1.0f);
    h.seconds(0.55f);
    EXPECT_EQ(tick.get<Image>()->color.a, 0.0f);
    EXPECT_EQ(picture(slot(1)), picture(product(8)));
    h.seconds(0.5f);
    EXPECT_EQ(slot(1).transform.local_scale(), (Vec3{0.8f, 0.8f, 0.8f}));
}

TEST_F(Shop, TheShelfStopsWhileAProductIsHeldAndScrollsAgainWhenItGoes) {
    open(100);
    ScrollView& shelf = *h.obj("Shelf").get<ScrollView>();
    const Vec2 from = h.screen_of(product(2));
    h.press(from);
    h.move({from.x - 200, from.y});
    EXPECT_FALSE(shelf.enabled());
    EXPECT_EQ(h.obj("Content").transform.local_position(), GroceryScene::kShelfIn);
    h.release();
    EXPECT_TRUE(shelf.enabled());
    // Taken from the finger by the bag, the product lets go of the shelf too.
    buy(product(2));
    h.tick();
    EXPECT_EQ(product(2).get<ItemsDrag>(), nullptr);
    EXPECT_TRUE(shelf.enabled());
    EXPECT_FALSE(product(2).get<Collider>()->enabled());
}

TEST_F(Shop, TheShelfsArrowsComeWithTheShelf) {
    gm().cashamount = 100;
    h.open("GroceryScene");
    h.tick();
    EXPECT_EQ(h.find("ShelfNext"), nullptr);  // not on the bare wall while the shelf slides in
    h.seconds(1.1f);
    EXPECT_NE(h.find("ShelfNext"), nullptr);
    EXPECT_NE(h.find("ShelfBack"), nullptr);
}

// Each product as a child buys it: a press alone buys nothing; the drag the hint shows, from
// the shelf into the bag at a child's pace (a second), does. The shelf's arrows turn its bays.
TEST_F(Shop, AProductGoesInByTheDragTheHintShowsAtAChildsPace) {
    open(100);
    h.tap(h.screen_of(product(2)));
    EXPECT_EQ(gm().GroceryCounter, 0);
    const Vec2 bag_at = h.screen_of_world(h.obj("bag").transform.position().xy());
    h.drag(h.screen_of(product(2)), bag_at, 60);
    EXPECT_EQ(gm().GroceryCounter, 1);
    h.tap("ShelfNext");
    h.seconds(0.6f);
    EXPECT_EQ(h.obj("Shelf").get<ScrollSnapRect>()->page(), 1);
    h.drag(h.screen_of(product(5)), bag_at, 60);  // the eggs, on the second bay
    EXPECT_EQ(gm().GroceryCounter, 2);
    h.tap("ShelfBack");
    h.seconds(0.6f);
    EXPECT_EQ(h.obj("Shelf").get<ScrollSnapRect>()->page(), 0);
}

TEST_F(Shop, AProductOnTheShelfNeverMeetsTheBagOnlyOneInTheHand) {
    open(100);
    for (const Ref<Object>& p : shop().Panel1) EXPECT_FALSE(p->get<Collider>()->enabled());
    h.press(h.screen_of(product(1)));
    EXPECT_TRUE(product(1).get<Collider>()->enabled());
    h.release();
    EXPECT_FALSE(product(1).get<Collider>()->enabled());
}

}  // namespace
}  // namespace nestling
