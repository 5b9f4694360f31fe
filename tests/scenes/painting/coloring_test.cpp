// The colouring screens' chooser and the colouring pages: the cards, Back that always leads
// somewhere, a page chosen, colours said and chosen, the regions coloured one after another
// with the hand over the one awake, a page done.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/painting/coloring.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Each test starts at the chooser with no page open; the game's own scene table is registered, so
// taps lead to the real scenes.
struct Colouring : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.open("MiniGameSelection");
        h.tick();
    }
    Coloring& c() { return *h.obj("ColoringController").get<Coloring>(); }
    // False both when the tap object can't be found and when its collider is off.
    bool awake(const std::string& tap) {
        Object* o = h.find(tap);
        return o && o->get<Collider>()->enabled();
    }
    Color colour(const std::string& region) { return h.obj(region).get<SpriteRenderer>()->color; }
    // Works only from the chooser. The tick lets the page cards appear before one is tapped by its
    // number: 1 is the ice cream, 2 the rocket.
    void open_page(int number) {
        h.tap("ColouringPages");
        h.tick();
        h.tap("Page" + std::to_string(number));
    }
};

TEST_F(Colouring, TheCardsLeadToThePagesOrThePickerAndBackAlwaysComesBackHere) {
    EXPECT_TRUE(h.find("Drawings"));
    EXPECT_FALSE(h.find("ColoringController"));
    h.tap("ColouringPages");
    h.tick();
    EXPECT_FALSE(h.find("Drawings"));
    EXPECT_TRUE(h.find("Selection"));
    h.tap("Back");
    h.tick();
    // Back keeps the same scene and only swaps the pages for the cards, while the Drawings card
    // loads another scene.
    EXPECT_EQ(h.scene_name(), "MiniGameSelection");
    EXPECT_TRUE(h.find("Drawings"));
    h.tap("Drawings");
    h.tick();
    EXPECT_EQ(h.scene_name(), "DrawingSelection");
}

TEST_F(Colouring, RegionsAreColouredOneAfterAnotherWithTheColourChosenAndThePageIsCelebrated) {
    open_page(2);
    EXPECT_FALSE(h.find("Selection"));
    EXPECT_TRUE(h.find("Rocket"));
    EXPECT_FALSE(h.find("Icecream"));
    EXPECT_EQ(c().ObjectName, "Rocket");
    // Choosing a page wakes none of its regions; that waits for Play.
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(awake("RocketTap" + std::to_string(k)));

    h.tap("Colour_blue");
    EXPECT_EQ(GameManager::Instance(h.engine()).ColorNumberNew, 5);
    EXPECT_EQ(h.audio().play_count("voice/colour_blue"), 1);
    h.tap("Play");
    EXPECT_TRUE(awake("RocketTap1"));
    EXPECT_FALSE(awake("RocketTap2"));
    ASSERT_TRUE(h.find("RegionHint"));
    // Only x is compared, so the hand may sit above or below the region's centre.
    EXPECT_NEAR(h.obj("RegionHint").transform.position().x,
                h.obj("RocketTap1").transform.position().x, 1e-4f);

    const Color white{1, 1, 1, 1};
    h.tap("RocketTap1");
    EXPECT_NE(colour("RocketRegion1"), white);
    EXPECT_FALSE(awake("RocketTap1"));
    EXPECT_TRUE(awake("RocketTap2"));
    h.tap("RocketTap4");  // not awake: the body stays white
    EXPECT_EQ(colour("RocketRegion4"), white);
    h.tap("Colour_red");
    // The order matters: each region coloured wakes the next, so a tap ahead of its turn would be
    // lost as RocketTap4's was above.
    for (int k = 2; k <= 5; ++k) h.tap("RocketTap" + std::to_string(k));
    EXPECT_EQ(colour("RocketRegion5"), colour("RocketRegion2"));
    // Region 1 was tapped under blue and the rest under red: a new choice affects later taps and
    // leaves coloured regions alone.
    EXPECT_NE(colour("RocketRegion5"), colour("RocketRegion1"));
    // Counts the page once after its fifth region, not each region.
    EXPECT_EQ(c().Counter, 1);
    EXPECT_FALSE(h.find("RegionHint"));

    h.tap("PagesButton");
    EXPECT_TRUE(h.find("Selection"));
    EXPECT_FALSE(h.find("Rocket"));
}

TEST_F(Colouring, NoColourYetOrNumbersOutOfRangeChangeNothing) {
    open_page(1);
    h.tap("Play");
    h.tap("IcecreamTap1");  // no colour chosen yet
    EXPECT_EQ(colour("IcecreamRegion1"), (Color{1, 1, 1, 1}));
    // A tap without a colour doesn't use up the region: it stays awake for a later try.
    EXPECT_TRUE(awake("IcecreamTap1"));
    // 9 is outside the palette, so it must not count as a choice, and the next tap still leaves
    // the region white.
    c().ColorVoiceSound(9);
    h.tap("IcecreamTap1");
    EXPECT_EQ(colour("IcecreamRegion1"), (Color{1, 1, 1, 1}));
    // A page number out of range still hides the page that was open, which leaves none for the
    // call below. That call has no check after it: it only has to return.
    c().SelectionBtn(7);
    EXPECT_FALSE(h.find("Icecream"));
    c().Enable_Button();  // no page: nothing to wake
}

}  // namespace
}  // namespace nestling
