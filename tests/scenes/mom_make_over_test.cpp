// The mom makeover played by taps: the hands, the categories and their layers, the bare looks a
// first choice replaces, Next shown only by a blush, the locks and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/mom/make_over_content.h"
#include "platform/render/widgets.h"
#include "scenes/mom/mom_make_over.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Plays the makeover through its category buttons and variants, and reads the result from the
// pictures on the layers, the rings and the objects shown. The fixture opens the scene beside an
// empty hub and runs one tick, after which the controller can be reached through its static
// instance. A category must be opened before one of its variants can be tapped, and choose does
// both in that order. Coins and bought locks live in the harness's store, which outlasts a
// reopening of the scene, while the looks are built afresh.
struct MomMakeOverScene : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        h.add_scene("MomMakeOver", make_over_content);
        h.add_scene("SelectionScene", [](Scene&) {});
        h.open("MomMakeOver");
        h.tick();
    }

    MomMakeOver& mom() { return *MomMakeOver::instance.get(); }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    const Image& image(const std::string& name) { return *h.obj(name).get<Image>(); }
    std::string picture(const std::string& name) { return image(name).sprite.path; }
    // Opens category `category` by its button and taps its variant `num`.
    void choose(const std::string& category, int num) {
        h.tap(category);
        h.tap(category + std::to_string(num));
    }
};

TEST_F(MomMakeOverScene, TheHandsShowTheButtonsThenTheListAfterAPause) {
    EXPECT_EQ(h.ads().calls().front(), (RecordedCall{"ShowInterstitial", "Mom MakeOver"}));
    EXPECT_FALSE(shown("Hand1"));
    // The two waits bracket the banner: at 1.25 s the hand is out but the interstitial is still
    // the last ad call, and by 1.55 s the banner has followed.
    h.seconds(1.25f);
    EXPECT_TRUE(shown("Hand1"));
    EXPECT_EQ(h.ads().calls().back().operation, "ShowInterstitial");  // the banner waits
    h.seconds(0.3f);
    EXPECT_EQ(h.ads().calls().back().operation, "ShowBanner");

    h.tap("Lips");
    EXPECT_TRUE(shown("GridSelection"));
    EXPECT_TRUE(shown("LipsList"));
    EXPECT_FALSE(shown("BlushList"));
    EXPECT_FALSE(shown("Hand1"));
    EXPECT_FALSE(shown("Hand2"));
    // The second hand has a pause of its own, counted from the opening of the list, and the first
    // choice of a variant puts it away.
    h.seconds(1.25f);
    EXPECT_TRUE(shown("Hand2"));
    h.tap("Lips2");
    EXPECT_FALSE(shown("Hand2"));
    h.tap("Brows");
    EXPECT_FALSE(shown("LipsList"));
    EXPECT_TRUE(shown("BrowsList"));
}

TEST_F(MomMakeOverScene, OnlyABlushShowsNext) {
    // The six categories other than Blush, run in one scene without a reset, so this also shows
    // that no number of them together brings Next out.
    for (const char* category : {"Shadow", "Brows", "Lips", "Earring", "Lens", "Necklace"}) {
        choose(category, 1);
        EXPECT_FALSE(shown("Next")) << category;
    }
    choose("Blush", 3);
    EXPECT_TRUE(shown("Next"));
    EXPECT_TRUE(shown("Blush"));
    EXPECT_EQ(picture("Blush"), "makeover/blush3");
}

TEST_F(MomMakeOverScene, EachVariantPutsItsPictureOnItsLayerAndLightsItsRingAlone) {
    struct Case {
        std::string category;
        std::vector<std::string> layers;
        std::string picture;
    };
    const std::vector<Case> cases = {
        {"Blush", {"Blush"}, "makeover/blush"},
        {"Shadow", {"Eyeshade"}, "makeover/shadow"},
        {"Brows", {"EyeBrow"}, "makeover/brows"},
        {"Lips", {"LipSticks"}, "makeover/lips"},
        {"Earring", {"Earings"}, "makeover/earring"},
        {"Lens", {"Lense1", "Lense2"}, "makeover/lens"},
        {"Necklace", {"Neclace"}, "makeover/necklace"},
    };
    for (const Case& c : cases) {
        // Variant 2 goes first so that its ring has been lit. Without it, the check that the ring
        // is off after variant 3 would prove nothing.
        choose(c.category, 2);
        choose(c.category, 3);
        // Lens is the category with two layers, one for each eye, and both must carry the same
        // picture.
        for (const std::string& layer : c.layers)
            EXPECT_EQ(picture(layer), c.picture + "3") << layer;
        EXPECT_FALSE(image(c.category + "2Shine").enabled()) << c.category;
        EXPECT_TRUE(image(c.category + "3Shine").enabled()) << c.category;
    }
    // The bare lips and irises went clear; the eyebrows were never hidden.
    EXPECT_EQ(image("OldLipstick").color.a, 0.0f);
    EXPECT_EQ(image("OldLense1").color.a, 0.0f);
    EXPECT_EQ(image("OldLense2").color.a, 0.0f);
}

TEST_F(MomMakeOverScene, TheFirstEyeShadowRemovesTheBareClosedLidForGood) {
    // The lids are held by reference rather than looked up by name, so their state can be read
    // even while they are inactive.
    Object& bare = *mom().OldCloseEye;
    Object& shaded = *mom().CloseEyeShade;
    choose("Shadow", 2);
    EXPECT_FALSE(bare.active_self());
    // The bare lid is shrunk to nothing as well as switched off, so it would draw nothing even if
    // a later blink made it active.
    EXPECT_EQ(bare.transform.local_scale(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(shaded.active_self());
    EXPECT_EQ(shaded.get<Image>()->sprite.path, "makeover/lids2");
    choose("Shadow", 4);
    EXPECT_EQ(shaded.get<Image>()->sprite.path, "makeover/lids4");
    // She blinks with the shaded lids from now on.
    for (int t = 0; t < 4 * 60 && !shown("CloseEyeShade"); ++t) h.tick();
    // The loop above allows 240 ticks, 4 s, for a blink and stops at the first tick in which the
    // shaded lid is found, as the lid may be down only briefly.
    EXPECT_TRUE(shown("CloseEyeShade"));
    EXPECT_FALSE(shown("OldCloseEye"));
}

TEST_F(MomMakeOverScene, AVariantOutsideItsListChangesNothing) {
    // Called directly, since taps reach only the variants that have a button. 7 lies past the end
    // of the lipsticks and 0 before the first eye shadow, as variants count from 1.
    mom().ChangesLipStick(7);
    mom().ChangesEyeShades(0);
    EXPECT_FALSE(shown("LipSticks"));
    EXPECT_EQ(image("OldLipstick").color.a, 1.0f);
    EXPECT_TRUE(mom().OldCloseEye->active_self());
}

TEST_F(MomMakeOverScene, TooFewCoinsChangeNothingAndABoughtLipstickStaysBought) {
    const std::string lock = "Lock_MomMakeOver_Lips5";  // 20 coins
    // 15 is below the price of 20, so the first tap on the lock only opens the panel. With exactly
    // 20 the purchase goes through and leaves 0.
    h.store().set_int("TotalCoins", 15);
    h.tap("Lips");
    h.tap(lock);
    EXPECT_EQ(h.store().get_int("TotalCoins"), 15);
    EXPECT_TRUE(shown("NotEnoughPanel"));
    EXPECT_FALSE(h.obj("Lips5").get<Button>()->interactable);
    h.tap("NotEnoughClose");
    h.store().set_int("TotalCoins", 20);
    h.tap(lock);
    EXPECT_EQ(h.store().get_int("TotalCoins"), 0);
    EXPECT_EQ(h.store().get_int(lock), 1);
    h.tap("Lips5");
    EXPECT_EQ(picture("LipSticks"), "makeover/lips5");

    // Opening the scene again rebuilds its objects, so the lock can be gone only because the
    // purchase was read back from the store.
    h.open("MomMakeOver");
    h.tick();
    h.tap("Lips");
    EXPECT_FALSE(shown(lock));
    EXPECT_TRUE(h.obj("Lips5").get<Button>()->interactable);
}

TEST_F(MomMakeOverScene, NextOpensTheBoardThenLeavesWithItsEffectsBothTimes) {
    choose("Blush", 1);
    // Counts all sounds so far, so the checks below compare differences. They ask for at least
    // two, which leaves room for other sounds at the same press.
    const auto lines = [&] { return h.audio().played().size(); };
    const std::size_t before = lines();
    h.tap("Next");
    EXPECT_TRUE(shown("PizzaCoins"));
    EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"ShowInterstitial", "Mom MakeOver"}));
    EXPECT_GE(lines() - before, 2u);  // a task line and a praise line
    const std::size_t opened = lines();
    h.tap("Next");
    EXPECT_GE(lines() - opened, 2u);
    // The change of scene is read after a tick has run.
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

}  // namespace
}  // namespace nestling
