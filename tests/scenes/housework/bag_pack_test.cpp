// The bag packing played by gestures: one live item at a time, the bar by sixths, the things
// that do not belong, and the sixth item leading on to the suitcase by itself.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/housework/bag_pack_content.h"
#include "content/housework/packing_room.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/housework/bag_pack.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

// In packing order.
const std::array<std::string, BagPack::kItems> kItems = {"Bottle", "Teddy", "SafetyPin",
                                                         "Lotion", "Socks", "Book"};

struct BagPackScene : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        h.add_scene("BagPack", bag_pack_content);
        h.add_scene("BagPacking", [](Scene&) {});
        h.add_scene("SelectionScene", [](Scene&) {});
        GameManager::Instance(h.engine()).bagint = 4;  // left over from another scene
        h.open("BagPack");
        h.tick();
    }

    BagPack& bag() { return *h.obj("BagPackController").get<BagPack>(); }
    int packed() { return GameManager::Instance(h.engine()).bagint; }
    float bar() { return bag().Bar->fill_amount(); }
    float alpha(const std::string& name) { return h.obj(name).get<SpriteRenderer>()->color.a; }
    int order(const std::string& name) { return h.obj(name).get<SpriteRenderer>()->sorting_order; }
    bool hint_shown(const std::string& item) { return h.find(item + "Hint") != nullptr; }
    bool live(const std::string& item) {
        Object& o = h.obj(item);
        return o.get<Collider>()->enabled() && o.get<BagPackDrag>() &&
               o.get<BagPackDrag>()->enabled();
    }

    // Takes the item by its centre towards `to` (world) in a few motions, the finger still down.
    void hold_towards(const std::string& item, Vec2 to, int motions = 4) {
        const Vec2 from = h.obj(item).transform.position().xy();
        h.press(h.screen_of_world(from));
        for (int i = 1; i <= motions; ++i)
            h.move(h.screen_of_world(from + (to - from) * (static_cast<float>(i) / motions)));
    }
    // The middle of the bag's opening, where the pointer over the bag points.
    Vec2 opening() { return h.obj("BagBack").transform.position().xy() + Vec2{0.0f, 0.6f}; }
    void pack(const std::string& item) {
        hold_towards(item, opening());
        h.release();
    }
};

TEST_F(BagPackScene, StartsWithOnlyTheBottleLiveThenThePointerAndTheBanner) {
    EXPECT_EQ(BagPack::instance.get(), &bag());
    EXPECT_EQ(bag().TaskParticles.size(), 5u);
    EXPECT_EQ(h.find("Celebration6"), nullptr);
    EXPECT_EQ(packed(), 0);
    EXPECT_EQ(bar(), 0.0f);
    EXPECT_EQ(h.ads().calls(), (std::vector<RecordedCall>{{"ShowInterstitial", "Bag Pack"}}));
    EXPECT_TRUE(live("Bottle"));
    EXPECT_TRUE(hint_shown("Bottle"));
    for (std::size_t i = 1; i < kItems.size(); ++i) {
        EXPECT_FALSE(live(kItems[i])) << kItems[i];
        EXPECT_FALSE(hint_shown(kItems[i])) << kItems[i];
    }
    for (const std::string& item : kItems) EXPECT_EQ(alpha(item + "a"), 0.0f) << item;
    EXPECT_EQ(h.find("Next"), nullptr);

    h.seconds(1.45f);
    EXPECT_FALSE(h.ads().banner_visible());
    EXPECT_EQ(h.find("Indication"), nullptr);
    h.seconds(0.1f);
    EXPECT_TRUE(h.ads().banner_visible());
    h.seconds(0.5f);
    EXPECT_NE(h.find("Indication"), nullptr);
}

// Each item goes live only when the one before is packed: until then its collider is off, and
// carrying it into the bag does nothing.
TEST_F(BagPackScene, OnlyTheLiveItemMovesAndEachPackedItemMakesTheNextOneLive) {
    h.seconds(2.1f);
    const float readings[] = {0.17f, 0.34f, 0.51f, 0.68f, 0.85f};
    for (std::size_t k = 0; k + 1 < kItems.size(); ++k) {
        const std::string& later = kItems[k + 1];
        const Vec3 home = h.obj(later).transform.position();
        pack(later);
        EXPECT_EQ(h.obj(later).transform.position(), home) << later << " is not live yet";
        EXPECT_EQ(packed(), static_cast<int>(k));

        pack(kItems[k]);
        ASSERT_EQ(packed(), static_cast<int>(k + 1)) << kItems[k];
        EXPECT_EQ(h.find(kItems[k]), nullptr);
        EXPECT_EQ(h.obj(kItems[k] + "a").get<SpriteRenderer>()->color, (Color{1, 1, 1, 1}));
        EXPECT_EQ(order(kItems[k] + "a"), BagPackDrag::kPackedOrder);
        EXPECT_FLOAT_EQ(bar(), readings[k]);
        EXPECT_TRUE(live(later));
        EXPECT_TRUE(hint_shown(later));
        EXPECT_EQ(bag().count, static_cast<int>(k + 1));
    }
    EXPECT_EQ(h.scene_name(), "BagPack");
}

// Each step as a child plays it: a press alone packs nothing; the drag the hints show, from the
// cubby into the bag where the pointer points, at a child's pace (a second), packs the live
// thing.
TEST_F(BagPackScene, EachThingGoesInByTheDragItsHintsShowAtAChildsPace) {
    h.seconds(2.1f);  // the pointer shows
    for (const std::string& item : kItems) {
        SCOPED_TRACE(item);
        const int before = packed();
        h.tap(h.screen_of(item));
        EXPECT_EQ(packed(), before);
        h.drag(h.screen_of(item), h.screen_of_world(opening()), 60);
        if (item == kItems.back()) break;  // the scene has gone on
        EXPECT_EQ(packed(), before + 1);
    }
    EXPECT_EQ(h.scene_name(), "BagPacking");
}

TEST_F(BagPackScene, PackingTheSixthItemLeadsOnToTheSuitcaseWithoutATap) {
    for (std::size_t k = 0; k + 1 < kItems.size(); ++k) pack(kItems[k]);
    hold_towards(kItems.back(), h.obj("Booka").transform.position().xy());
    EXPECT_EQ(h.scene_name(), "BagPacking");  // in the move's own tick: no release, no tap
    EXPECT_TRUE(h.logged("Done"));
    const auto& calls = h.ads().calls();
    EXPECT_EQ(calls.back(), (RecordedCall{"ShowInterstitial", "Bag Pack"}));
    EXPECT_EQ(BagPack::instance.get(), nullptr);
}

TEST_F(BagPackScene, ALiveItemDroppedAwayGoesHomeWithItsHintAndNoGhostEverShows) {
    const Vec3 home = h.obj("Bottle").transform.position();
    hold_towards("Bottle", {0.0f, 3.0f});
    EXPECT_FALSE(hint_shown("Bottle"));
    EXPECT_EQ(order("Bottle"), BagPackDrag::kHeldOrder);
    EXPECT_EQ(alpha("Bottlea"), 0.0f);  // where it goes is not shown
    EXPECT_EQ(h.audio().play_count("sounds/pop"), 1);
    h.release();
    EXPECT_EQ(h.obj("Bottle").transform.position(), home);
    EXPECT_EQ(order("Bottle"), packing::kThingOrder);
    EXPECT_EQ(order("Bottlea"), BagPackDrag::kPackedOrder);
    EXPECT_TRUE(hint_shown("Bottle"));
    EXPECT_EQ(packed(), 0);
}

// A thing that does not belong answers every press, never counts, and always goes back.
TEST_F(BagPackScene, AThingThatDoesNotBelongBuzzesOnEveryPressAndNeverCounts) {
    for (const char* stray : {"Hammer", "Cactus", "Rock"}) {
        SCOPED_TRACE(stray);
        const std::string name = stray;
        const Vec3 home = h.obj(name).transform.local_position();
        for (int press = 1; press <= 2; ++press) {
            const int sounds = h.audio().play_count("sounds/uh_oh");
            const std::size_t buzzes = h.device().calls().size();
            hold_towards(name, h.obj("Bottlea").transform.position().xy());
            EXPECT_EQ(h.audio().play_count("sounds/uh_oh"), sounds + 1);
            EXPECT_EQ(h.device().calls().size(), buzzes + 1);
            EXPECT_EQ(h.device().calls().back(), (RecordedCall{"vibrate_ms", "50"}));
            EXPECT_NE(h.find(name + "Wrong"), nullptr);
            EXPECT_EQ(order(name), BagDrag::kHeldOrder);
            h.release();
            EXPECT_EQ(h.obj(name).transform.local_position(), home);
            EXPECT_EQ(order(name), packing::kThingOrder);
            EXPECT_EQ(h.find(name + "Wrong"), nullptr);
        }
    }
    EXPECT_EQ(packed(), 0);
    EXPECT_EQ(bar(), 0.0f);
    EXPECT_TRUE(live("Bottle"));
    EXPECT_FALSE(live("Teddy"));
}

TEST_F(BagPackScene, HomeSaysItsLineAndGoesToTheHub) {
    h.tap("Home");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    EXPECT_EQ(h.audio().played().size(), 1u);  // a task line
}

}  // namespace
}  // namespace nestling
