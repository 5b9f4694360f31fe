// The mom room played by taps: the floor's and the wall's slides (a choice during a slide ends
// with the later one), Next shown only by a floor, the light from on, Next's two presses, a lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/mom/mom_room_content.h"
#include "platform/render/widgets.h"
#include "progress/scenetools_extra.h"
#include "scenes/mom/mom_room_decoration.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Furnishes the room by taps and checks the pictures, the overlays' places and the ad and sound
// logs. A category's button opens its list, and a variant's button then changes one part of the
// room. A new floor or wall first appears on a second, sliding layer (Floor2, Wall2), and the end
// of the slide writes it to the layer that stays. Tests on floors and walls must therefore let
// time pass before they read the final picture, while the other categories can be read at once.
struct MomRoom : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        h.add_scene("MomRoomDecoration", mom_room_content);
        h.add_scene("SelectionScene", [](Scene&) {});
        h.open("MomRoomDecoration");
        h.tick();
    }

    MomRoomDecoration& room() { return *h.obj("MomRoomController").get<MomRoomDecoration>(); }
    const Image& image(const std::string& name) { return *h.obj(name).get<Image>(); }
    std::string picture(const std::string& name) { return image(name).sprite.path; }
    Vec3 place(const std::string& name) { return h.obj(name).transform.local_position(); }
    void choose(const std::string& category, int variant) {
        h.tap(category + "Category");
        h.tap(category + "Variant" + std::to_string(variant));
    }
};

TEST_F(MomRoom, StartsWithTheInterstitialAndShowsTheBannerOneAndAHalfSecondsLater) {
    // The whole log is compared one tick after opening, so it also shows that the banner has not
    // been asked for yet.
    EXPECT_EQ(h.ads().calls(),
              (std::vector<RecordedCall>{{"ShowInterstitial", "Mom Room Decoration"}}));
    h.seconds(1.5f);
    EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"ShowBanner", ""}));
    EXPECT_EQ(h.find("GridSelection"), nullptr);
    EXPECT_EQ(h.find("Next"), nullptr);
}

TEST_F(MomRoom, AFloorChosenDuringASlideEndsWithTheLaterChoice) {
    choose("Floor", 2);
    EXPECT_NE(h.find("Next"), nullptr);  // at once, not after the slide
    EXPECT_EQ(image("Floor2").color.a, 1.0f);
    h.seconds(0.2f);
    // The first slide has run about 0.2 s of its 0.5 s. Each slide remembers its own floor, so the
    // first still writes floor 2 at about 0.5 s, and the second puts floor 3 over it at about 0.7
    // s.
    h.tap("FloorVariant3");  // a second slide on the same overlay
    EXPECT_EQ(picture("Floor2"), "momroom/floor3");
    h.seconds(0.3f);  // the first slide's end writes its own floor
    EXPECT_EQ(picture("Floor"), "momroom/floor2");
    EXPECT_TRUE(h.logged("Coming here"));
    h.seconds(0.25f);  // the second's
    EXPECT_EQ(picture("Floor"), "momroom/floor3");
    h.seconds(0.15f);
    // With both slides over, the overlay is clear and back below the room, ready for another
    // choice.
    EXPECT_EQ(place("Floor2"), (Vec3{0, -1013, 0}));
    EXPECT_EQ(image("Floor2").color.a, 0.0f);
    EXPECT_TRUE(image("FloorVariant3Shine").enabled());
    EXPECT_FALSE(image("FloorVariant2Shine").enabled());
}

TEST_F(MomRoom, OnlyAFloorShowsNextAndTheOtherCategoriesFurnishTheRoom) {
    EXPECT_NE(h.find("Arrow2"), nullptr);
    choose("Wall", 3);
    EXPECT_EQ(h.find("Arrow2"), nullptr);
    // Time for the wall's slide to end. Its overlay is then parked above the room, at the opposite
    // side from the floor's.
    h.seconds(0.5f);
    EXPECT_EQ(picture("Wall"), "momroom/wall3");
    EXPECT_EQ(place("Wall2"), (Vec3{0, 1093, 0}));
    choose("Curtain", 2);
    // Curtains change by swapping whole objects, not by a new picture on one layer.
    EXPECT_EQ(h.find("Curtains1"), nullptr);
    EXPECT_NE(h.find("Curtains2"), nullptr);
    choose("BedSheet", 3);
    EXPECT_EQ(h.find("OldBedsheet"), nullptr);
    EXPECT_EQ(picture("BedSheet"), "momroom/bedsheet3");
    choose("Pillow", 1);
    EXPECT_EQ(h.find("OldPillow"), nullptr);
    choose("Lamp", 2);
    EXPECT_EQ(picture("Lamp"), "momroom/lamp2");
    choose("Carpet", 3);
    choose("Table", 1);
    EXPECT_EQ(picture("SideTable"), "momroom/table1");
    // Seven categories have been chosen by now, and still no Next.
    EXPECT_EQ(h.find("Next"), nullptr);
    // Only the last category opened keeps its list and its ring.
    EXPECT_NE(h.find("TableList"), nullptr);
    EXPECT_EQ(h.find("CarpetList"), nullptr);
    EXPECT_TRUE(image("TableCategoryShine").enabled());
    EXPECT_FALSE(image("CarpetCategoryShine").enabled());
}

TEST_F(MomRoom, TheLightTogglesOnEveryTapStartingWithOn) {
    for (bool on : {true, false, true}) {
        // An odd number of taps ends on "on" again, which proves that the switch turns back as
        // well as off. The co field must follow the light, 1 for on and 0 for off.
        h.tap("LightSwitch");
        EXPECT_EQ(h.find("Light") != nullptr, on);
        EXPECT_EQ(room().co, on ? 1 : 0);
    }
}

TEST_F(MomRoom, NextOpensTheBoardThenLeavesForTheHub) {
    choose("Floor", 1);
    // Removes the opening ad from the log, so the comparison below sees only what Next asks for.
    h.ads().clear();
    const std::size_t sounds = h.audio().played().size();
    h.tap("Next");
    EXPECT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    EXPECT_EQ(h.ads().calls(),
              (std::vector<RecordedCall>{{"ShowInterstitial", "Mom Room Decoration"}}));
    EXPECT_EQ(h.audio().played().size(), sounds + 2);  // a task line and a praise line
    h.tap("Next");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(MomRoom, ALockClicksAndSellsOnlyForEnoughCoins) {
    h.tap("FloorCategory");
    // Moves the list's content by hand, so that the lock of the sixth floor is where a tap can
    // reach it.
    h.obj("FloorVariants").transform.set_local_position({0, 220, 0});  // scrolled to its end
    const std::size_t sounds = h.audio().played().size();
    // No coins have been given yet, so this tap is refused, and the one new sound is the click.
    h.tap("Lock_MomRoom_Floor6");
    EXPECT_EQ(h.audio().played().size(), sounds + 1);
    EXPECT_NE(h.find("NotEnoughPanel"), nullptr);
    h.tap("NotEnoughClose");
    // One more than the price of 30, so the coin left over shows that the price was taken off
    // rather than the total cleared.
    h.store().set_int("TotalCoins", 31);
    h.tap("Lock_MomRoom_Floor6");
    EXPECT_EQ(h.store().get_int("TotalCoins", 0), 1);
    EXPECT_EQ(h.find("Lock_MomRoom_Floor6"), nullptr);
    h.tap("FloorVariant6");
    // Read from the overlay, which carries the new floor from the start of the slide.
    EXPECT_EQ(picture("Floor2"), "momroom/floor6");
}

}  // namespace
}  // namespace nestling
