// The baby bath played by gestures: the five steps, their counts in float, the tools' hand-overs
// and the ways out.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider.h"
#include "progress/scenetools_extra.h"
#include "scenes/baby/bath_drag.h"
#include "scenes/bath_play.h"

namespace nestling {
namespace {

using BabyBathScene = testing::BathPlay;

TEST_F(BabyBathScene, StartsWithTheMagnifierSlidingInAndEverythingElseWaiting) {
    EXPECT_EQ(BabyBath::instance.get(), &bath());
    EXPECT_EQ(h.ads().calls(), (std::vector<RecordedCall>{{"HideBanner", ""}}));
    EXPECT_EQ(h.obj("Baby").get<Animator>()->current_state(), "babygerms");
    // Hidden objects are not found by name, so null here means waiting; later tests expect the
    // same names to be found.
    EXPECT_EQ(h.find("GermsPop"), nullptr);
    EXPECT_EQ(h.find("SoapBar"), nullptr);
    EXPECT_EQ(h.find("Toys"), nullptr);
    EXPECT_EQ(h.find("Next"), nullptr);
    EXPECT_EQ(h.engine().find_all_with_tag("Soap").size(), 38u);
    // The drag is added only once the magnifier has arrived, so it cannot be picked up while it
    // slides in.
    EXPECT_EQ(h.obj("scanner").get<BathDrag>(), nullptr);
    h.seconds(1.0f);
    EXPECT_EQ(h.obj("scanner").transform.local_position(), (Vec3{418, 17, 0}));
    h.tick();  // the behaviour added on arrival starts
    EXPECT_NE(h.obj("scanner").get<BathDrag>(), nullptr);
    EXPECT_NE(h.find("MagnifierHint"), nullptr);
}

TEST_F(BabyBathScene, TheBabyBabblesEverySevenSeconds) {
    // The first babble falls between 0.9 and 1.1 seconds, and the next one comes seven seconds
    // after it.
    h.seconds(0.9f);
    EXPECT_EQ(h.audio().played().size(), 0u);
    h.seconds(0.2f);
    EXPECT_EQ(h.audio().played().size(), 1u);
    h.seconds(7.0f);
    EXPECT_EQ(h.audio().played().size(), 2u);
}

TEST_F(BabyBathScene, TheGermBarReadsFifthsAndThePopUpShrinksHalfASecondAfterTheFifth) {
    find_germs();
    EXPECT_NE(h.find("GermsPop"), nullptr);
    // On this way in the magnifier meets "rightbtn", one of the areas with a fixed place to snap
    // to; the next test but none of these named areas shows the other case.
    EXPECT_EQ(h.obj("scanner").transform.local_position(), (Vec3{222, -77, 0}));  // snapped
    // The magnifier is made invisible and loses its collider but is not destroyed, so it can still
    // be looked up.
    EXPECT_EQ(alpha("scanner"), 0.0f);
    EXPECT_EQ(h.obj("scanner").get<Collider>(), nullptr);
    EXPECT_EQ(h.obj("rightbtn").get<Collider>(), nullptr);

    // Compared without a tolerance, so the bar must hold exactly these floats: the third germ has
    // to give 0.6f itself, not a value next to it.
    const float readings[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int k = 1; k <= BabyBath::kGerms; ++k) {
        h.tap("Germ" + std::to_string(k));
        EXPECT_EQ(bath().BarFill, readings[k - 1]) << "germ " << k;
        EXPECT_EQ(fill(bath().Bar), readings[k - 1]);
    }
    h.tap("Germ5");  // already popped: counts no more
    EXPECT_EQ(bath().germscounter, 5);
    // One device call for each popped germ; the extra tap on the fifth added none.
    EXPECT_EQ(h.device().calls().size(), 5u);
    EXPECT_EQ(h.find("Indi1"), nullptr);
    EXPECT_EQ(h.obj("Baby").get<Animator>()->current_state(), "babydile");

    // The fifth tap took two ticks (press, release); the pop-up waits 0.5 s, then shrinks.
    h.seconds(0.4f);
    // The checks bracket the wait and the shrink: full size at 0.4 seconds, smaller at 0.55 and
    // gone at 0.95, when the next tool has been handed over.
    EXPECT_EQ(h.obj("GermsPop").transform.local_scale(), (Vec3{1, 1, 1}));
    h.seconds(0.15f);
    EXPECT_LT(h.obj("GermsPop").transform.local_scale().x, 1.0f);
    h.seconds(0.4f);
    EXPECT_EQ(h.obj("GermsPop").transform.local_scale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(h.obj("Soap").transform.local_position(), (Vec3{349, 173, 0}));  // the soap came
    EXPECT_NE(h.find("SoapBar"), nullptr);
}

TEST_F(BabyBathScene, AMagnifierOnAnUnnamedSuitAreaStaysWhereItMetItInvisible) {
    // Covers the one-second slide and the tick in which the added drag starts; an earlier press
    // would find nothing to drag.
    h.seconds(1.1f);
    // Over the baby's head, clear of its sides, then down onto the tummy.
    carry("scanner", {{0.0f, 3.1f}, box_centre("middlebtn")}, false);
    // Read while the pointer is still held down, so that the move and release below can be shown
    // to change nothing.
    const Vec3 met = h.obj("scanner").transform.local_position();
    EXPECT_NE(h.find("GermsPop"), nullptr);
    EXPECT_EQ(h.obj("middlebtn").get<Collider>(), nullptr);
    // Only the area that was met loses its collider; its neighbour keeps its own.
    EXPECT_NE(h.obj("rightbtn").get<Collider>(), nullptr);
    EXPECT_NE(met, (Vec3{222, -77, 0}));
    // With the drag removed, the release has no way to send the magnifier home.
    EXPECT_EQ(h.obj("scanner").get<BathDrag>(), nullptr);
    h.move(h.screen_of_world({0, 0}));  // the drag is over: nothing follows
    h.release();
    EXPECT_EQ(h.obj("scanner").transform.local_position(), met);
    EXPECT_EQ(alpha("scanner"), 0.0f);
}

TEST_F(BabyBathScene, TheSoapStepEndsInTheUpdateAfterThe38thPatchWithTheBarFull) {
    find_germs();
    kill_germs();
    h.seconds(0.6f);
    std::vector<Vec2> patches;
    // Positions are copied out first, so the loop below holds no pointers to patches that change
    // as they are soaped.
    for (Object* p : h.engine().find_all_with_tag("Soap"))
        patches.push_back(p->transform.position().xy());
    ASSERT_EQ(patches.size(), 38u);
    h.press(h.screen_of_world(box_centre("Soap")));
    // Over one patch after another; the soap covers a few at a time.
    for (Vec2 p : patches) {
        // The step must not be marked as done while fewer than 38 patches are soaped.
        ASSERT_FALSE(bath().check);
        ASSERT_LT(soaped(), 38);
        h.move(h.screen_of_world(p));
        // Leaves before the checks below, because the last patch ends the step in the same tick
        // and stops the bubbles they expect to be playing.
        if (soaped() == 38) break;
        // The bar is the soaped share in float, so 19 patches of 38 read 0.5. The count is read
        // back each time because one move may cover several patches.
        EXPECT_EQ(bath().SoapFill, static_cast<float>(soaped()) / 38.0f);
        EXPECT_EQ(h.obj("Baby").get<Animator>()->current_state(), "babysoap");
        EXPECT_TRUE(h.obj("SoapBuble").get<ParticleSystem>()->is_playing());
    }
    ASSERT_EQ(soaped(), 38);
    EXPECT_TRUE(bath().check);  // in the same tick's update, after the trigger that counted it
    EXPECT_EQ(bath().SoapFill, 1.0f);
    EXPECT_EQ(fill(bath().BarSoap), 1.0f);
    EXPECT_EQ(h.find("soapmask"), nullptr);
    EXPECT_EQ(h.find("SoapBar"), nullptr);
    EXPECT_FALSE(h.obj("SoapBuble").get<ParticleSystem>()->is_playing());
    EXPECT_TRUE(h.logged("soap Done"));

    // Still held, but no longer a tool: the release does not send it home, its exit takes it.
    h.release();
    EXPECT_EQ(h.obj("Soap").get<BathDrag>(), nullptr);
    // Home for the soap is at x 349, so a negative x shows that it is already on its way out to
    // -1791.
    EXPECT_LT(h.obj("Soap").transform.local_position().x, 0.0f);
    h.seconds(1.0f);
    EXPECT_EQ(h.obj("Soap").transform.local_position(), (Vec3{-1791, 0, 1}));
    h.tick();
    // The shower becomes usable only after the soap has finished leaving, which takes the second
    // above and one more tick.
    EXPECT_NE(h.obj("shower").get<ShowerDrag>(), nullptr);
    EXPECT_TRUE(h.obj("shower").get<Collider>()->enabled());
    EXPECT_NE(h.find("ShowerBar"), nullptr);
    EXPECT_NE(h.find("ShowerHint"), nullptr);
}

TEST_F(BabyBathScene, TheShowerNeedsFiveSeparateEntriesAndEndsOnTheSixth) {
    // A world position, taken before any step has run, to compare with where the shower hangs at
    // the end. The local position alone would not show that it is the same place.
    const Vec3 hook = h.obj("shower").transform.position();
    find_germs();
    kill_germs();
    soap_all();
    h.seconds(1.1f);
    ASSERT_EQ(alpha("Drops"), 0.0f);
    // Held over the baby for a while, the shower counts once.
    carry("shower", {over_drops()}, false);
    h.seconds(0.5f);
    h.release();
    // Half a second over the baby still adds one step of 0.2: entering counts, staying does not.
    EXPECT_EQ(alpha("Drops"), 0.2f);
    const float readings[] = {0.4f, 0.6f, 0.8f, 1.0f};
    for (float r : readings) {
        // Each wipe is a separate entry and adds a fifth to both overlays, from 0.4 to 1.0.
        wipe("shower", 1);
        EXPECT_EQ(alpha("Drops"), r);
        EXPECT_EQ(alpha("WetShine"), r);
    }
    EXPECT_EQ(fill(bath().BarShower), 1.0f);
    EXPECT_EQ(h.obj("shower").get<ShowerCollider>()->counter, 5);
    // The bar is full after five entries, yet the tool stays in use until one more entry ends the
    // step.
    EXPECT_NE(h.obj("shower").get<ShowerDrag>(), nullptr);  // not over yet

    wipe("shower", 1);
    EXPECT_EQ(h.obj("shower").get<ShowerDrag>(), nullptr);
    // Switched off so that nothing more is counted on the drops until the towel step switches it
    // on again.
    EXPECT_FALSE(h.obj("Drops").get<Collider>()->enabled());
    EXPECT_EQ(h.find("ShowerBar"), nullptr);
    EXPECT_EQ(h.obj("Baby").get<Animator>()->current_state(), "babyshower");
    h.seconds(1.0f);
    EXPECT_EQ(h.obj("shower").transform.local_position(), (Vec3{-455, -315, 1}));
    // Hung back where it was taken from, not left lying about.
    const Vec3 hung = h.obj("shower").transform.position();
    EXPECT_NEAR(hung.x, hook.x, 1e-4f);
    EXPECT_NEAR(hung.y, hook.y, 1e-4f);
    h.seconds(0.3f);
    EXPECT_EQ(alpha("Foam"), 0.0f);  // the bubbles are rinsed away
    EXPECT_EQ(alpha("FoamBubbles"), 0.0f);
    EXPECT_NE(h.find("TowelBar"), nullptr);
}

TEST_F(BabyBathScene, TwelveTowelWipesBringTheOverlayBelowZeroAndTheThirteenthEndsTheStep) {
    find_germs();
    kill_germs();
    soap_all();
    rinse();
    h.seconds(1.5f);
    // The five shower entries left the drops at full alpha, and the towel counts down from there.
    ASSERT_EQ(alpha("Drops"), 1.0f);
    EXPECT_TRUE(h.obj("Drops").get<Collider>()->enabled());  // switched on with the towel
    // Clears the calls made by the earlier steps, so the 12 counted below belong to the wipes
    // alone.
    h.device().clear();
    wipe("towel", 11);
    // Eleven steps of 0.09 leave about 0.01. The exact float pins the rounding of repeated
    // subtraction; a single 1 - 11 x 0.09 may round differently.
    EXPECT_EQ(alpha("Drops"), 0.00999981165f);
    wipe("towel", 1);
    // 1 - 12 x 0.09 in float steps: -0.08, a little below.
    EXPECT_EQ(alpha("Drops"), -0.0800001919f);
    EXPECT_EQ(alpha("WetShine"), -0.0800001919f);
    // The bar is full at twelve wipes while the towel can still be dragged, so a full bar does not
    // mean that the step is over.
    EXPECT_EQ(fill(bath().BarTowel), 1.0f);
    EXPECT_EQ(h.device().calls().size(), 12u);
    EXPECT_NE(h.obj("towel").get<BathDrag>(), nullptr);

    wipe("towel", 1);
    EXPECT_EQ(h.obj("towel").get<BathDrag>(), nullptr);
    EXPECT_EQ(alpha("Arrow"), 0.0f);
    EXPECT_EQ(h.find("TowelBar"), nullptr);
    EXPECT_EQ(h.obj("Baby").get<Animator>()->current_state(), "babydile");
    h.seconds(1.0f);
    EXPECT_EQ(h.obj("towel").transform.local_position(), (Vec3{-1064, -12, 1}));
    EXPECT_NE(h.find("Toys"), nullptr);
}

TEST_F(BabyBathScene, TheFirstNextOpensTheBoardAndTheSecondGoesToTheHub) {
    bathe();
    EXPECT_EQ(h.obj("ToysContent").transform.local_position(), (Vec3{12, -482.1f, 0}));
    h.tap("ToyBtn2");
    // One tap plays a toy: it is counted, it appears in the tub, and its button goes dead so that
    // it cannot count twice.
    EXPECT_EQ(bath().Toycount, 1);
    EXPECT_NE(h.find("TubToy2"), nullptr);
    EXPECT_FALSE(h.obj("ToyBtn2").get<Button>()->interactable);
    EXPECT_TRUE(h.obj("ToyCell2").get<Image>()->enabled());
    EXPECT_EQ(h.find("ArrowToyGrid"), nullptr);

    h.tap("Next");
    // The first Next only switches the board on; the scene stays the same until the second.
    EXPECT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    EXPECT_EQ(h.scene_name(), "BathScene");
    h.seconds(0.6f);  // the board drops in and dims the bath; Next stays above the dim
    h.tap("Next");
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(BabyBathScene, EightToysOpenTheBoardWithoutNext) {
    // Exactly the price of the three locked toys: the turtle takes 10, the other two 50 together.
    // Saved before the bath starts.
    h.store().set_int("TotalCoins", 60);
    bathe();
    auto tap_toy = [&](int k) {
        // Scrolls the grid until the toy is inside its window, then taps it.
        const std::string name = "ToyBtn" + std::to_string(k);
        Object& grid = h.obj("Grid");
        // At most eight drags, so a toy that never comes into view fails the checks below and does
        // not hang the test.
        for (int tries = 0; tries < 8; ++tries) {
            // How far the toy is from the middle of the grid. Within 180 either way it can be
            // tapped; at 300 the grid is dragged by -160, and the distance is measured again.
            const float dy = h.screen_of(name).y - h.screen_of(grid).y;
            if (dy > -180 && dy < 180) break;
            const Vec2 from = h.screen_of(grid);
            h.drag(from, {from.x, from.y + (dy < 0 ? 160.0f : -160.0f)}, 4);
        }
        h.tap(name);
    };
    for (int k = 1; k <= 5; ++k) tap_toy(k);
    // A first tap on a locked toy only pays for it. It is played by a second tap, which is why
    // Toycount reaches 8 only after the loop below.
    tap_toy(6);  // locked: buys it
    EXPECT_EQ(h.store().get_int("TotalCoins"), 50);
    EXPECT_EQ(h.store().get_int("Lock_BathScene_Turtle"), 1);
    EXPECT_EQ(bath().counterBtn, 6);
    for (int k = 6; k <= 8; ++k) {
        // The sixth toy is already paid for, so only the seventh and eighth need this extra tap.
        if (k > 6) tap_toy(k);  // buys it
        tap_toy(k);
    }
    EXPECT_EQ(h.store().get_int("TotalCoins"), 0);
    EXPECT_EQ(bath().Toycount, 8);
    EXPECT_EQ(h.find("Grid"), nullptr);
    EXPECT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    // The eighth toy opened the board without going through Next, so its count is still 0.
    EXPECT_EQ(bath().NextCount, 0);
    // The board came without Next, so its own Next leaves at once, as a second Next would.
    h.seconds(0.6f);
    h.tap("BoardNext");
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(BabyBathScene, ABoughtToyStaysOpenAndTooFewCoinsShowThePanel) {
    bathe();
    Object& grid = h.obj("Grid");
    const Vec2 at = h.screen_of(grid);
    // The drag point is fixed and the contents move under it, so the same gesture can be repeated
    // until the last toy shows.
    for (int i = 0; i < 6; ++i) h.drag(at, {at.x, at.y + 160}, 4);  // to the bottom of the grid
    h.tap("Lock_BathScene_Speedboat");
    // No coins were saved in this test, so any price is too high and the toy stays locked.
    EXPECT_NE(h.find("NotEnoughPanel"), nullptr);
    EXPECT_EQ(h.store().get_int("Lock_BathScene_Speedboat"), 0);
    EXPECT_FALSE(h.obj("ToyBtn8").get<Button>()->interactable);

    h.store().set_int("Lock_BathScene_Crab", 1);  // bought in an earlier bath
    // Opening the scene again replaces its objects, so the grid reference from above must not be
    // used after this.
    h.open("BathScene");
    h.tick();
    // The array counts from 0 and the names from 1: index 6 is ToyBtn7, the crab, and index 7 is
    // ToyBtn8, the speedboat, which was refused above.
    EXPECT_TRUE(bath().Toybtn[6]->interactable);
    EXPECT_FALSE(bath().Toybtn[7]->interactable);
}

TEST_F(BabyBathScene, HomeGoesToTheHubAtOnce) {
    h.tap("Home");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(BabyBathScene, CelebrateLeadsToNextTwoSecondsLater) {
    // Called before any step has been played: the way on depends only on the two-second wait.
    bath().Celebrate();
    h.seconds(1.9f);
    EXPECT_FALSE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    h.seconds(0.2f);
    EXPECT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    // The wait ends as a press of Next would, with the count at 1 and the board open, so the next
    // press leaves for the hub.
    EXPECT_EQ(bath().NextCount, 1);
}

}  // namespace
}  // namespace nestling

namespace nestling {
namespace {

using BathTools = testing::BathPlay;

TEST_F(BathTools, ATowelPressedAndLetGoIsHomeWithItsOrderAndItsHint) {
    find_germs();
    kill_germs();
    soap_all();
    rinse();
    h.seconds(1.5f);
    Object& towel = h.obj("towel");
    // Read after the towel has slid in; taken earlier, it would be a point on its way.
    const Vec3 home = towel.transform.local_position();
    // Drops the sounds of the earlier steps, so the one pop counted below is the pick-up.
    h.audio().clear();
    h.press(h.screen_of("towel"));
    EXPECT_EQ(towel.get<SpriteRenderer>()->sorting_order, ReturnHomeDrag::kHeldSpriteOrder);
    EXPECT_EQ(h.find("TowelHint"), nullptr);
    EXPECT_EQ(h.audio().play_count("sounds/pop"), 1);  // "DragSound"
    h.move(h.screen_of_world({6.0f, 3.0f}));
    h.release();
    EXPECT_EQ(towel.transform.local_position(), home);
    // Picking up raised the order, so letting go has to put back the resting 15 or the towel would
    // stay drawn as if held.
    EXPECT_EQ(towel.get<SpriteRenderer>()->sorting_order, 15);
    EXPECT_NE(h.find("TowelHint"), nullptr);
}

TEST_F(BathTools, TheShowerLiftsItsLayerWhileHeldAndPlaysNoPickUpSound) {
    find_germs();
    kill_germs();
    soap_all();
    h.seconds(1.1f);
    Object& shower = h.obj("shower");
    const Vec3 home = shower.transform.local_position();
    h.audio().clear();
    h.press(h.screen_of("shower"));
    // The shower is lifted through its Canvas order, where the towel uses its sprite's order, so
    // the two tools need separate checks.
    EXPECT_EQ(shower.get<Canvas>()->sorting_order, ShowerDrag::kShowerHeldOrder);
    EXPECT_EQ(h.find("ShowerHint"), nullptr);
    EXPECT_EQ(h.audio().play_count("sounds/pop"), 0);
    h.move(h.screen_of_world({-6.0f, -3.0f}));
    // While held, the shower is moved to z 0; comparing the whole position after the release shows
    // that its own z comes back too.
    EXPECT_EQ(shower.transform.local_position().z, 0.0f);
    h.release();
    EXPECT_EQ(shower.transform.local_position(), home);
    EXPECT_EQ(shower.get<Canvas>()->sorting_order, ShowerDrag::kShowerRestOrder);
    EXPECT_NE(h.find("ShowerHint"), nullptr);
}

}  // namespace
}  // namespace nestling
