// The baby dressing played by gestures and taps: the drops on the baby and beside it, the guide
// through the categories, the variant lists and their highlights, the locks and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/baby/dressing_content.h"
#include "platform/fx/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_dressing.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

using Category = BabyDressing::Category;

// Every test gets its own temporary directory and an opened scene. `dir` is declared before `h`
// because the harness is built from its path, and so it also outlives the harness.
struct BabyDressingScene : ::testing::Test {
    testing::TempDir dir;
    testing::Harness h{1, dir.path()};

    void SetUp() override { open(); }

    // SelectionScene is registered as an empty scene so that the tests of Next and Home have
    // somewhere to arrive. The closing tick lets the opened scene run once before a test looks at
    // it.
    void open() {
        h.add_scene("BabyDressing", dressing_content);
        h.add_scene("SelectionScene", [](Scene&) {});
        h.open("BabyDressing");
        h.tick();
    }

    BabyDressing& dressing() { return *BabyDressing::instance.get(); }
    // Returns a reference to the engine's own manager, so assigning a fresh `GameManager{}`
    // through it clears the flags the scene sees.
    GameManager& gm() { return GameManager::Instance(h.engine()); }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    std::string picture(const std::string& name) { return h.obj(name).get<Image>()->sprite.path; }
    // Counts the babbles since the log began, so callers compare two readings. `rfind` at position
    // 0 matches only a clip whose path starts with the prefix, and each match adds 1.
    int baby_sounds() {
        int n = 0;
        for (const PlayedSound& s : h.audio().played()) n += s.clip.rfind("sounds/babble", 0) == 0;
        return n;
    }
    // The guide's pointers that show.
    std::vector<int> pointers() {
        // The numbers are child positions under the guide: 0 points at the dress, 1 at the hat, 4
        // at the shoes. An empty result means that no pointer is active or that the guide itself
        // was not found.
        std::vector<int> out;
        Object* guide = h.find("IndicationObj");
        if (!guide) return out;
        for (std::size_t i = 0; i < guide->child_count(); ++i)
            if (guide->child(i)->active_self()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Carries a wardrobe item onto the baby and lets go.
    void dress(const std::string& item) {
        h.drag_to(item, "Baby");
        h.tick();
    }
};

// Digits must run to the end of the name, so "Image3a" gives 0 rather than 3. Since 0 stands for
// "no number", it cannot serve as an item's number.
TEST(ItemNumber, ReadsTheNumberAfterImageAndZeroForAnythingElse) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"Image1", 1}, {"Image7", 7},  {"Image12", 12}, {"Image", 0},
        {"Imagex", 0}, {"Image3a", 0}, {"Img", 0},      {"", 0},
    };
    for (const auto& [name, n] : cases) EXPECT_EQ(item_number(name), n) << name;
}

TEST_F(BabyDressingScene, StartsIdleWithTheGuideOnTheDressAndOnlyFreeItemsArmed) {
    EXPECT_EQ(h.obj("Baby").get<Animator>()->current_state(), "BabyDressUpIdel");
    EXPECT_TRUE(h.logged("BabyDresing SCene Start"));
    // Compares the whole list, so one additional ad call while the scene opens fails the test.
    EXPECT_EQ(h.ads().calls(), (std::vector<RecordedCall>{{"HideBanner", ""}}));
    EXPECT_EQ(pointers(), (std::vector<int>{0}));
    EXPECT_FALSE(shown("Scrollers"));
    EXPECT_FALSE(shown("Next"));
    EXPECT_FALSE(shown("Dress"));
    EXPECT_EQ(gm().SceneCounter, 1);
    // The dress, the bib and the toy can be carried; the hat waits for the guide.
    for (const auto& [item, armed] : std::vector<std::pair<std::string, bool>>{
             {"Image3", false}, {"Image2", true}, {"Image1", true}, {"Image6", true}}) {
        // The hat has to be tried before the dress: once the dress has been dropped and its list
        // closed, the guide moves on and arms the hat, and its refusal could no longer be seen.
        const Vec3 home = h.obj(item).transform.position();
        h.drag(item, h.screen_of("Baby"));
        EXPECT_EQ(h.obj(item).transform.position(), home) << item;  // home again
        EXPECT_EQ(shown("Scrollers"), armed) << item;
        // An open list would still show at the next item's check, whatever that item did.
        if (shown("Scrollers")) h.tap("ListClose");
    }
}

TEST_F(BabyDressingScene, OnlyADropOnTheBabyPutsTheFirstPieceOnButAnyReleaseOpensTheList) {
    // Let go beside the baby, in the wardrobe: the list opens, nothing is worn.
    h.drag("Image2", h.screen_of("Image2") + Vec2{0, 60});
    EXPECT_TRUE(shown("Scrollers"));
    EXPECT_TRUE(shown("List2"));
    EXPECT_TRUE(shown("Next"));
    EXPECT_TRUE(shown("GreyPanel"));
    EXPECT_FALSE(shown("Dress"));
    EXPECT_FALSE(gm().pick1);
    EXPECT_TRUE(shown("BabyHint"));
    h.tap("ListClose");

    dress("Image2");
    EXPECT_TRUE(shown("Dress"));
    EXPECT_EQ(picture("Dress"), "dressbaby/dress1");
    EXPECT_TRUE(gm().pick1);
    // The drop already advances the sequence, while the pointer on screen moves when the list is
    // closed, as checked further down.
    EXPECT_EQ(dressing().IndicationSequence, 1);
    EXPECT_TRUE(shown("List2"));
    EXPECT_FALSE(shown("BabyHint"));
    EXPECT_FALSE(shown("DressHint"));
    EXPECT_TRUE(h.logged(" Index is = 2"));
    // The item is back in the wardrobe, opaque, and can be carried again.
    EXPECT_EQ(h.obj("Image2").get<Image>()->color.a, 1.0f);
    EXPECT_TRUE(h.obj("Image2").get<Collider>()->enabled());

    // Closing the list moves the guide to the hat and arms it.
    h.tap("ListClose");
    EXPECT_FALSE(shown("Scrollers"));
    EXPECT_FALSE(shown("GreyPanel"));
    EXPECT_EQ(pointers(), (std::vector<int>{1}));
    dress("Image3");
    EXPECT_EQ(picture("Hat"), "headwear/1");
}

TEST_F(BabyDressingScene, AnItemOfAnUnknownNumberOpensNothingAndGoesHome) {
    // The reference is taken before the renaming, because afterwards the old name finds nothing.
    // The bib is used because it is armed from the start, so the drag really happens and the
    // number alone decides the outcome.
    Object& bib = h.obj("Image1");
    bib.name = "Image9";
    const Vec3 home = bib.transform.position();
    dress("Image9");
    EXPECT_FALSE(shown("Scrollers"));
    EXPECT_FALSE(shown("Bib"));
    EXPECT_FALSE(gm().pick6);
    EXPECT_EQ(bib.transform.position(), home);
    EXPECT_EQ(bib.get<Image>()->color.a, 1.0f);
}

// Runs each category down both paths, a variant chosen from the list and a first piece dropped on
// the baby. Both must leave the same guide position, but their flags differ: a dropped bib sets
// `pick6` and a dropped toy sets `pick1`, while their variants set none.
TEST_F(BabyDressingScene, EachCategoryMovesTheGuideAndSetsItsFlag) {
    struct Case {
        Category category;
        // The value expected in `IndicationSequence` afterwards; the toy and the shoes send it
        // back to 0, the dress.
        int guide;
        bool GameManager::*drop_flag;
        bool GameManager::*variant_flag;  // none for the bib and the toy
        void (BabyDressing::*change)(int);
    };
    const std::vector<Case> cases = {
        {Category::kBib, 4, &GameManager::pick6, nullptr, &BabyDressing::BibChange},
        {Category::kDress, 1, &GameManager::pick1, &GameManager::pick1, &BabyDressing::DressChange},
        {Category::kHat, 2, &GameManager::pick2, &GameManager::pick2, &BabyDressing::HatChange},
        {Category::kGlasses, 3, &GameManager::pick3, &GameManager::pick3,
         &BabyDressing::GlassesChange},
        {Category::kSoother, 4, &GameManager::pick4, &GameManager::pick4,
         &BabyDressing::SootherChange},
        {Category::kToy, 0, &GameManager::pick1, nullptr, &BabyDressing::ToyChange},
        {Category::kShoes, 0, &GameManager::pick5, &GameManager::pick5, &BabyDressing::ShoesChange},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.category);
        // Clears the flags of the previous case, which would otherwise be counted in the sum
        // below.
        gm() = GameManager{};
        // No case expects -1, so a method that leaves the sequence alone cannot pass by luck.
        dressing().IndicationSequence = -1;
        (dressing().*c.change)(2);
        EXPECT_EQ(dressing().IndicationSequence, c.guide) << n;
        if (c.variant_flag) {
            EXPECT_TRUE(gm().*c.variant_flag) << n;
        }
        // Each bool adds 0 or 1, so the sum also catches a wrong flag set beside the right one.
        const int flags =
            gm().pick1 + gm().pick2 + gm().pick3 + gm().pick4 + gm().pick5 + gm().pick6;
        EXPECT_EQ(flags, c.variant_flag ? 1 : 0) << "a variant of " << n << " sets one flag";

        gm() = GameManager{};
        dressing().IndicationSequence = -1;
        dressing().put_first_piece(n);
        EXPECT_EQ(dressing().IndicationSequence, c.guide) << n;
        EXPECT_TRUE(gm().*c.drop_flag) << n;
    }
}

// The random guide needs `pick1` to `pick5`. Dress and toy both set `pick1`, so either can start
// the set, and the bib's `pick6` is not needed.
TEST_F(BabyDressingScene, DressOrToyWithHatGlassesSootherAndShoesSendTheGuideAtRandom) {
    for (Category first : {Category::kDress, Category::kToy}) {
        gm() = GameManager{};
        for (Category c : {first, Category::kHat, Category::kGlasses, Category::kSoother})
            dressing().put_first_piece(static_cast<int>(c));
        dressing().IndicationPlay();
        EXPECT_EQ(pointers(), (std::vector<int>{4}));  // the soother sends it to the shoes
        // The shoes supply the last flag, `pick5`; from here on `IndicationPlay` picks its pointer
        // at random.
        dressing().put_first_piece(static_cast<int>(Category::kShoes));
        for (int visit = 0; visit < 8; ++visit) {
            dressing().IndicationPlay();
            // Each call must also hide the pointer of the call before, or two would show. The
            // assertion stops the test before an empty list is indexed.
            ASSERT_EQ(pointers().size(), 1u);
            EXPECT_LT(pointers()[0], BabyDressing::kRandomPointers);
        }
        EXPECT_TRUE(h.logged("coming in Random"));
    }
}

TEST_F(BabyDressingScene, VariantsChangeThePieceAndLightTheirRingTheToysOneFurther) {
    dress("Image2");
    h.tap("Pick2_3");
    EXPECT_EQ(picture("Dress"), "dressbaby/dress3");
    // Dress rings count from zero: variant 3 lights entry 2, and variant 5 lights entry 4 and puts
    // entry 2 out.
    EXPECT_TRUE(dressing().DressShine[2]->active_self());
    EXPECT_TRUE(shown("Shine3"));
    h.tap("Pick2_5");
    EXPECT_FALSE(dressing().DressShine[2]->active_self());
    EXPECT_TRUE(dressing().DressShine[4]->active_self());
    h.tap("ListClose");

    // The toy list lights entry num: the content orders its rings so that the tapped toy's own
    // ring is that entry.
    dress("Image6");
    EXPECT_EQ(picture("Toy"), "toy/toy9");
    for (int num : {3, 9, 1}) {
        h.tap("Pick6_" + std::to_string(num));
        EXPECT_EQ(picture("Toy"), "toy/toy" + std::to_string(num));
        Object& ring = *h.obj("Variant6_" + std::to_string(num)).child(0);
        EXPECT_TRUE(ring.active_self()) << num;
        // Compares addresses: toy 3's own ring must be the very object at entry 3. Toy 9 therefore
        // needs entry 9, which takes a list of at least ten.
        EXPECT_EQ(dressing().Toyshine[static_cast<std::size_t>(num)].get(), &ring);
    }
    // With a ring fewer than toys, the last toy lights none but is still put on.
    dressing().Toyshine.resize(9);
    // Nine entries end at index 8, so index 9 is out of range. The picture must still change, and
    // the ring lit before must go out.
    dressing().ToyChange(9);
    EXPECT_EQ(picture("Toy"), "toy/toy9");
    for (const Ref<Object>& ring : dressing().Toyshine) EXPECT_FALSE(ring->active_self());
}

TEST_F(BabyDressingScene, EveryVariantButTheSootherMakesTheBabyBabbleAndBounce) {
    for (auto [change, babbles] : std::vector<std::pair<void (BabyDressing::*)(int), bool>>{
             {&BabyDressing::SootherChange, false},
             {&BabyDressing::HatChange, true},
             {&BabyDressing::BibChange, true},
             {&BabyDressing::ToyChange, true}}) {
        // Puts the baby back to idle, as the happy state left by one variant would hide whether
        // the next one starts it.
        h.obj("Baby").get<Animator>()->play("BabyDressUpIdel");
        const int before = baby_sounds();
        (dressing().*change)(1);
        EXPECT_EQ(baby_sounds() - before, babbles ? 1 : 0);
        EXPECT_EQ(h.obj("Baby").get<Animator>()->current_state(),
                  babbles ? "BabyDressUpHappy" : "BabyDressUpIdel");
    }
}

TEST_F(BabyDressingScene, ABoughtVariantStaysBoughtAndTooFewCoinsChangeNothing) {
    const std::string lock = "Lock_BabyDressing_Dress7";  // 20 coins
    // One coin short of the price, which tests the boundary: the coins, the lock and the disabled
    // button must all stay as they were.
    h.store().set_int("TotalCoins", 19);
    dress("Image2");
    h.tap(lock);
    EXPECT_EQ(h.store().get_int("TotalCoins"), 19);
    EXPECT_TRUE(shown("NotEnoughPanel"));
    EXPECT_TRUE(shown(lock));
    EXPECT_FALSE(h.obj("Pick2_7").get<Button>()->interactable);
    h.tap("NotEnoughClose");

    h.store().set_int("TotalCoins", 25);
    h.tap(lock);
    // 25 coins less the price of 20 leaves 5.
    EXPECT_EQ(h.store().get_int("TotalCoins"), 5);
    EXPECT_FALSE(shown(lock));
    h.tap("Pick2_7");
    EXPECT_EQ(picture("Dress"), "dressbaby/dress7");

    // A second harness on the same directory stands for a later run of the game. The first is
    // still alive, so the purchase must have been stored without waiting for it to shut down.
    testing::Harness again{2, dir.path()};
    again.add_scene("BabyDressing", dressing_content);
    again.open("BabyDressing");
    again.tick();
    // Dropping the dress opens its list, where the locks are looked up.
    again.drag_to("Image2", "Baby");
    again.tick();
    EXPECT_EQ(again.find(lock), nullptr);
    EXPECT_TRUE(again.obj("Pick2_7").get<Button>()->interactable);
    // The neighbour's lock is found, which shows that the list is open and that the missing lock
    // above is gone because it was bought.
    EXPECT_NE(again.find("Lock_BabyDressing_Dress8"), nullptr);
}

TEST_F(BabyDressingScene, TheFirstNextOpensTheBoardTheSecondLeaves) {
    dress("Image2");
    h.tap("ListClose");
    h.tap("Next");
    EXPECT_TRUE(shown("PizzaCoins"));
    // The guide must not keep pointing at the wardrobe while the board is up.
    EXPECT_TRUE(pointers().empty());
    EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"ShowInterstitial", "BabyDressUp"}));
    h.tap("Next");
    // The scene's name is read after one more tick, which gives the requested change of scene time
    // to happen.
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(BabyDressingScene, ShareTakesAPictureRoomToysWiggleAndHomeLeaves) {
    h.tap("Share");
    EXPECT_EQ(h.device().calls().back(), (RecordedCall{"share_screenshot", ""}));
    Animator& teddy = *h.obj("RoomToy1").get<Animator>();
    // The toy's animator stays disabled until the tap, which both enables it and starts the
    // wiggle.
    EXPECT_FALSE(teddy.enabled());
    h.tap("RoomToy1");
    EXPECT_TRUE(teddy.enabled());
    EXPECT_EQ(teddy.current_state(), "wiggle");
    // Home works straight away, with nothing worn and Next not yet showing.
    h.tap("Home");
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

}  // namespace
}  // namespace nestling
