// The mom dressing played by gestures and taps: the drops on the mother (the first overlap of a
// drag only), the releases that open a list, the guide, the variants, the locks and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/mom/dressing_content.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"
#include "scenes/mom/mom_dressing.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

using Category = MomDressing::Category;

// Fixture for the dressing scene: it opens the real scene content beside an empty hub and runs one
// tick so that the controller has started. Tests act either through gestures on the screen or by
// calling the controller directly, then read the result from the shown objects, the guide's
// pointers, the flags in the GameManager and the sound and ad logs.
struct MomDressingScene : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        h.add_scene("MomDressing", mom_dressing_content);
        h.add_scene("SelectionScene", [](Scene&) {});
        h.open("MomDressing");
        h.tick();
    }

    MomDressing& dressing() { return *MomDressing::instance.get(); }
    GameManager& gm() { return GameManager::Instance(h.engine()); }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    std::string picture(const std::string& name) { return h.obj(name).get<Image>()->sprite.path; }
    // Lists the indices of the guide's active children, in order. An empty result means that no
    // pointer is active or that the guide itself cannot be found.
    std::vector<int> pointers() {
        std::vector<int> out;
        Object* guide = h.find("IndiObj");
        if (!guide) return out;
        for (std::size_t i = 0; i < guide->child_count(); ++i)
            if (guide->child(i)->active_self()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Counts the sounds whose name begins with "Task": rfind from position 0 matches only at the
    // start. It covers everything played since the scene opened, so a test takes the difference
    // between two calls.
    int tasks() {
        int n = 0;
        for (const PlayedSound& s : h.audio().played()) n += s.source.rfind("Task", 0) == 0;
        return n;
    }
};

TEST_F(MomDressingScene, StartsIdleWithTheGuideOnTheDress) {
    EXPECT_EQ(h.obj("Mom").get<Animator>()->current_state(), "MomDressIdle");
    // The whole log is compared, so the order counts too: the banner is hidden before the
    // interstitial is asked for.
    EXPECT_EQ(h.ads().calls(),
              (std::vector<RecordedCall>{{"HideBanner", ""}, {"ShowInterstitial", "Mom DressUp"}}));
    EXPECT_EQ(pointers(), (std::vector<int>{0}));
    EXPECT_TRUE(shown("OldShirt"));
    EXPECT_TRUE(shown("OldHair"));
    EXPECT_FALSE(shown("Next"));
}

TEST_F(MomDressingScene, OnlyTheFirstOverlapOfADragPutsTheDressOnAndAnyReleaseOpensTheList) {
    // Beside her: the list opens, nothing is worn.
    h.drag("Image5", h.screen_of("Image5") + Vec2{0, 60});
    EXPECT_TRUE(shown("MomList5"));
    EXPECT_TRUE(shown("Next"));
    EXPECT_TRUE(shown("OldShirt"));
    h.tap("NextItem");

    // Across her, off and back on in one drag: one drop.
    const int before = tasks();
    // Both points are read once, before the press, so the path does not depend on where the
    // picture is during the drag.
    const Vec2 from = h.screen_of("Image5"), on_her = h.screen_of("Mom");
    h.press(from);
    h.tick();
    for (Vec2 p : {on_her, from, on_her}) {
        h.move(p);
        // Gives the overlap a few ticks to be noticed at each stop. Without them the second
        // crossing might go unseen, and the test would prove nothing about a repeated drop.
        h.tick(3);
    }
    h.release();
    h.tick();
    EXPECT_FALSE(shown("OldShirt"));
    EXPECT_EQ(picture("Dress"), "dress/dress1");
    EXPECT_TRUE(gm().pick1);
    EXPECT_EQ(dressing().IndicationSequence, 1);
    EXPECT_TRUE(h.logged(" Index is = 5"));
    EXPECT_EQ(tasks() - before, 3);  // the drop's, GridEnter's, and the release's GridEnter
    EXPECT_EQ(h.obj("Image5").get<Image>()->color.a, 1.0f);

    h.tap("NextItem");
    // The drop moved the sequence to 1, and closing the list brings the guide back on the matching
    // pointer.
    EXPECT_EQ(pointers(), (std::vector<int>{1}));
    h.drag_to("Image1", "Mom");
    h.tick();
    EXPECT_EQ(picture("Crown"), "Crown/1");
    EXPECT_TRUE(gm().pick2);
}

// Runs each category twice, once by its own change method with variant 3 and once by
// put_first_piece, and expects the same guide step and flag from both. Hair shares pick4 with the
// bag and, like the shrug, sends the guide back to 0.
TEST_F(MomDressingScene, EachCategoryMovesTheGuideAndSetsItsFlagHairLikeTheBag) {
    struct Case {
        Category category;
        void (MomDressing::*change)(int);
        bool GameManager::*flag;
        int guide;
        std::string piece, picture;
    };
    const std::vector<Case> cases = {
        {Category::kDress, &MomDressing::DressChange, &GameManager::pick1, 1, "Dress",
         "dress/dress3"},
        {Category::kCrown, &MomDressing::HatChange, &GameManager::pick2, 2, "Crown", "Crown/3"},
        {Category::kGlasses, &MomDressing::GlassesChange, &GameManager::pick3, 3, "Glasses",
         "Galsses/3"},
        {Category::kBag, &MomDressing::BagsChange, &GameManager::pick4, 4, "Bag3", ""},
        {Category::kShrug, &MomDressing::SkirtChange, &GameManager::pick5, 0, "Shrug",
         "shrug/shrug3"},
        {Category::kHair, &MomDressing::HairChange, &GameManager::pick4, 0, "Hair",
         "hairMom/hair3"},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.category);
        // Every pass starts from clear flags. Otherwise the pick4 set by the bag would still be
        // there for the hair, whose check would pass without the hair setting anything.
        gm() = GameManager{};
        // -1 is none of the expected steps, so a method that leaves the sequence alone is caught.
        dressing().IndicationSequence = -1;
        (dressing().*c.change)(3);
        EXPECT_EQ(dressing().IndicationSequence, c.guide) << n;
        EXPECT_TRUE(gm().*c.flag) << n;
        ASSERT_TRUE(shown(c.piece)) << n;
        // The bags are checked by name alone: each variant is an object of its own, such as Bag3,
        // rather than a picture put on one shared layer.
        if (!c.picture.empty()) {
            EXPECT_EQ(picture(c.piece), c.picture);
        }

        gm() = GameManager{};
        dressing().IndicationSequence = -1;
        dressing().put_first_piece(n);
        EXPECT_EQ(dressing().IndicationSequence, c.guide) << n;
        EXPECT_TRUE(gm().*c.flag) << n;
    }
    // One bag at a time; the hair and the dress replace her own.
    EXPECT_FALSE(shown("Bag3"));
    // The second pass of the bag case put on the first bag, which took the place of the third.
    EXPECT_TRUE(shown("Bag1"));
    EXPECT_FALSE(shown("OldHair"));
    EXPECT_FALSE(shown("OldShirt"));
}

TEST_F(MomDressingScene, AVariantLightsItsRingAndClearsEveryOtherList) {
    dressing().HatChange(2);
    // Variants count from 1 and the rings from 0, so variant 2 lights HatShine[1] and dress 4
    // lights DressShine[3].
    EXPECT_TRUE(dressing().HatShine[1]->get<Image>()->enabled());
    dressing().DressChange(4);
    EXPECT_FALSE(dressing().HatShine[1]->get<Image>()->enabled());
    EXPECT_TRUE(dressing().DressShine[3]->get<Image>()->enabled());
}

TEST_F(MomDressingScene, FiveCategoriesSendTheGuideAtRandom) {
    // These four set pick1 to pick4, the hair standing in for the bag. The shrug below sets pick5,
    // and only with all five flags set does the guide turn random.
    for (Category c : {Category::kDress, Category::kCrown, Category::kGlasses, Category::kHair})
        dressing().put_first_piece(static_cast<int>(c));
    dressing().IndicationPlay();
    EXPECT_EQ(pointers(), (std::vector<int>{0}));  // the hair sent it back to the dress
    dressing().put_first_piece(static_cast<int>(Category::kShrug));
    // The choice is random, so each visit is held to what must be true of any outcome: exactly one
    // pointer, within the range. The size is asserted first because the next line reads element 0.
    for (int visit = 0; visit < 8; ++visit) {
        dressing().IndicationPlay();
        ASSERT_EQ(pointers().size(), 1u);
        EXPECT_LT(pointers()[0], MomDressing::kRandomPointers);
    }
    EXPECT_TRUE(h.logged("comin in random"));
}

TEST_F(MomDressingScene, TooFewCoinsChangeNothingAndEnoughBuyTheHair) {
    const std::string lock = "Lock_MomDressing_Hair5";  // 30 coins
    // One coin short of the price. The refusal must leave the total alone, open the panel and keep
    // the variant's button locked.
    h.store().set_int("TotalCoins", 29);
    h.drag_to("Image2", "Mom");
    h.tick();
    h.tap(lock);
    EXPECT_EQ(h.store().get_int("TotalCoins"), 29);
    EXPECT_TRUE(shown("NotEnoughPanel"));
    EXPECT_FALSE(h.obj("Wear2_5").get<Button>()->interactable);
    h.tap("NotEnoughClose");
    // Exactly the price is enough and leaves 0. The purchase is stored as 1 under the lock's own
    // name.
    h.store().set_int("TotalCoins", 30);
    h.tap(lock);
    EXPECT_EQ(h.store().get_int("TotalCoins"), 0);
    EXPECT_EQ(h.store().get_int(lock), 1);
    h.tap("Wear2_5");
    EXPECT_EQ(picture("Hair"), "hairMom/hair5");
}

TEST_F(MomDressingScene, NextShowsAtTheFirstDropAndTwoPressesLeave) {
    h.drag_to("Image5", "Mom");
    h.tick();
    h.tap("NextItem");
    EXPECT_TRUE(shown("Next"));
    h.tap("Next");
    EXPECT_TRUE(shown("PizzaCoins"));
    EXPECT_TRUE(pointers().empty());
    EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"ShowInterstitial", "Mom DressUp"}));
    MomDressing& d = dressing();
    // Called directly, with no tick between the two calls, so the third press arrives before the
    // scene has changed. The tap above was press one, so NextCount must stop at 2.
    d.NextBtn();
    d.NextBtn();  // a third press does nothing more
    EXPECT_EQ(d.NextCount, 2);
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(MomDressingScene, ShareTakesAPicture) {
    h.tap("Share");
    EXPECT_EQ(h.device().calls().back(), (RecordedCall{"share_screenshot", ""}));
}

}  // namespace
}  // namespace nestling
