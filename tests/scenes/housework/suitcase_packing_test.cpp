// The suitcase packing played by gestures: the ghost place while an item is held, placing during
// the drag, the hints, the lid, the reward board and the way out.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/housework/packing_room.h"
#include "content/housework/suitcase_packing_content.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "progress/scenetools_extra.h"
#include "scenes/housework/suitcase_packing.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

const std::array<std::string, Packing::kItems> kItems = {"Shirt",  "Trousers",   "Shoes",
                                                         "Lotion", "Toothbrush", "Teddy"};

struct SuitcaseScene : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        h.add_scene("BagPacking", suitcase_packing_content);
        h.add_scene("SelectionScene", [](Scene&) {});
        GameManager::Instance(h.engine()).bagint = 6;  // as the bag packing leaves it
        h.open("BagPacking");
        h.tick();
    }

    int packed() { return GameManager::Instance(h.engine()).bagint; }
    Color colour(const std::string& name) { return h.obj(name).get<SpriteRenderer>()->color; }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    Vec2 place_of(const std::string& item) { return h.obj(item + "a").transform.position().xy(); }

    // Takes the item by its centre towards `to` (world) in a few motions, the finger still down.
    void hold_towards(const std::string& item, Vec2 to, int motions = 4) {
        const Vec2 from = h.obj(item).transform.position().xy();
        h.press(h.screen_of_world(from));
        for (int i = 1; i <= motions; ++i)
            h.move(h.screen_of_world(from + (to - from) * (static_cast<float>(i) / motions)));
    }
    void pack(const std::string& item) {
        hold_towards(item, place_of(item));
        h.release();
    }
    // Holds the item halfway to the suitcase and lets go there.
    void drop_short(const std::string& item) {
        hold_towards(item, {0.0f, 3.0f});
        h.release();
    }
};

TEST_F(SuitcaseScene, StartsOpenWithEveryItemDraggableAndTheCoinsShown) {
    EXPECT_EQ(packed(), 0);
    EXPECT_EQ(h.ads().calls(),
              (std::vector<RecordedCall>{{"HideBanner", ""}, {"ShowInterstitial", "Bag Packing"}}));
    EXPECT_TRUE(shown("OpenLid"));
    EXPECT_FALSE(shown("closeLid"));
    EXPECT_FALSE(shown("Next"));
    EXPECT_TRUE(shown("Arrow"));
    EXPECT_TRUE(shown("ShirtHint"));
    EXPECT_FALSE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "00");
    // Any item first: the last one of the row goes in straight away.
    pack("Teddy");
    EXPECT_EQ(packed(), 1);
}

TEST_F(SuitcaseScene, AHeldItemShowsItsGhostAndIsPlacedDuringTheDragWithoutARelease) {
    hold_towards("Shoes", {0.0f, 0.0f});
    EXPECT_EQ(colour("Shoesa"), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(h.obj("Shoes").get<SpriteRenderer>()->sorting_order, PackingDrag::kHeldOrder);
    EXPECT_EQ(h.obj("Shoesa").get<SpriteRenderer>()->sorting_order, packing::kPackedOrder);
    EXPECT_EQ(h.audio().play_count("sounds/pop"), 1);

    // Just outside the window, then just inside: placed at once, the finger still down.
    const Vec2 place = place_of("Shoes");
    h.move(h.screen_of_world(place + Vec2{1.45f, 0.0f}));
    EXPECT_EQ(packed(), 0);
    h.move(h.screen_of_world(place + Vec2{1.3f, 1.3f}));
    EXPECT_EQ(packed(), 1);
    EXPECT_EQ(h.find("Shoes"), nullptr);
    EXPECT_EQ(colour("Shoesa"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(h.audio().played().size(), 3u);  // the pick-up, a praise line and a task line
    h.release();
    EXPECT_EQ(colour("Shoesa"), (Color{1, 1, 1, 1}));
}

// Each step as a child plays it, in any order: a press alone packs nothing; the drag from the
// cubby onto the thing's print in the case, at a child's pace (a second), packs it.
TEST_F(SuitcaseScene, EachThingGoesInByADragOntoItsPrintAtAChildsPace) {
    for (auto item = kItems.rbegin(); item != kItems.rend(); ++item) {
        SCOPED_TRACE(*item);
        const int before = packed();
        h.tap(h.screen_of(*item));
        EXPECT_EQ(packed(), before);
        h.drag(h.screen_of(*item), h.screen_of(*item + "Print"), 60);
        EXPECT_EQ(packed(), before + 1);
    }
    EXPECT_TRUE(shown("closeLid"));
}

TEST_F(SuitcaseScene, AnItemDroppedAwayGoesHomeAndItsPlaceFadesAgain) {
    const Vec3 home = h.obj("Trousers").transform.position();
    drop_short("Trousers");
    EXPECT_EQ(h.obj("Trousers").transform.position(), home);
    EXPECT_EQ(colour("Trousersa").a, 0.0f);
    EXPECT_EQ(h.obj("Trousers").get<SpriteRenderer>()->sorting_order, packing::kThingOrder);
    EXPECT_EQ(packed(), 0);
}

// The hint on the first item goes with every press and comes back with every release until an
// item is packed; the arrow goes with the first press for good.
TEST_F(SuitcaseScene, TheFirstItemsHintReturnsOnReleaseUntilTheFirstItemIsPacked) {
    for (const char* item : {"Lotion", "Shirt"}) {
        hold_towards(item, {0.0f, 3.0f});
        EXPECT_FALSE(shown("ShirtHint")) << item;
        EXPECT_FALSE(shown("Arrow"));
        h.release();
        EXPECT_TRUE(shown("ShirtHint")) << item;
        EXPECT_FALSE(shown("Arrow"));
    }
    pack("Lotion");
    EXPECT_FALSE(shown("ShirtHint"));
    drop_short("Shirt");
    EXPECT_FALSE(shown("ShirtHint"));
    drop_short("Toothbrush");
    EXPECT_FALSE(shown("ShirtHint"));
}

TEST_F(SuitcaseScene, TheSixthItemShutsTheLidAndBringsNextAndTheBoard) {
    for (const std::string& item : kItems) pack(item);
    EXPECT_EQ(packed(), 6);
    EXPECT_FALSE(shown("OpenLid"));
    EXPECT_TRUE(shown("closeLid"));
    EXPECT_TRUE(shown("Next"));
    EXPECT_FALSE(shown("Arrow"));
    EXPECT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    EXPECT_TRUE(h.logged("Done"));
    for (const std::string& item : kItems)
        EXPECT_EQ(colour(item + "a"), (Color{1, 1, 1, 1})) << item;

    // The board pays 20 and leads back to the hub by itself.
    h.seconds(0.6f);
    for (int k = 1; k <= ScenetoolsExtra::kCoins; ++k) h.tap("Coin" + std::to_string(k));
    EXPECT_EQ(h.store().get_int("TotalCoins"), 20);
    h.seconds(2.1f);
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

// Next loads the hub and asks for its interstitial in the same step.
TEST_F(SuitcaseScene, NextGoesToTheHubWithItsInterstitial) {
    for (const std::string& item : kItems) pack(item);
    h.seconds(0.6f);
    h.tap("Next");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"ShowInterstitial", "Bag Packing"}));
}

TEST_F(SuitcaseScene, HomeGoesToTheHubWithoutAnAd) {
    h.tap("Home");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    EXPECT_EQ(h.ads().calls().size(), 2u);
}

}  // namespace
}  // namespace nestling
