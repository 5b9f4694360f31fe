// The feeding scene's two preparations played by gestures: the cereal (pours, stirring,
// spoonfuls) and the milk (cap, pours, shaking, drinking), with their timings.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "scenes/baby/feeding_drag.h"
#include "scenes/feeding_play.h"

namespace nestling {
namespace {

using FeedingPanels = testing::FeedingPlay;

float turn(testing::Harness& h, const std::string& name) {
    return h.obj(name).transform.local_rotation();
}
bool animating(testing::Harness& h, const std::string& name) {
    return h.obj(name).get<Animator>()->enabled();
}

TEST_F(FeedingPanels, TheFlourIsPouredInOneTimedSequenceAndParkedBeforeTheJugCanBeTaken) {
    h.tap("CerealBtn");
    EXPECT_TRUE(held_off("CerealBtn"));
    EXPECT_NE(h.find("CerelacMaking"), nullptr);
    h.seconds(0.65f);
    EXPECT_EQ(h.find("Gird"), nullptr);
    ASSERT_NE(h.obj("FlourPack").get<FeedingDrag>(), nullptr);  // there from the start
    EXPECT_EQ(h.obj("waterJug").get<FeedingDrag>(), nullptr);

    carry_until_taken("FlourPack", h.screen_of("bowl"));
    // Taken once: collider off, draggable gone, its hint shrunk away.
    EXPECT_EQ(h.obj("FlourPack").get<FeedingDrag>(), nullptr);
    EXPECT_EQ(h.obj("FlourPackHint").transform.local_scale(), (Vec3{0, 0, 0}));
    h.release();
    // From the overlap: 0.4 s to the pour place, 0.4 s tilting, 0.5 s, 2 s pouring, 0.2 s
    // tilting back, 0.4 s to the parking place. Each look falls inside a phase.
    const float tick = 1.0f / 60.0f;
    h.seconds(0.45f - 2 * tick);
    EXPECT_EQ(at("FlourPack"), (Vec3{-15, 40, 0}));
    h.seconds(0.4f);  // 0.85
    EXPECT_FLOAT_EQ(turn(h, "FlourPack"), 50.0f);
    EXPECT_TRUE(h.obj("FlourPackStream").get<ParticleSystem>()->is_playing());
    EXPECT_TRUE(h.obj("FlourPour").get<AudioSource>()->is_playing());
    h.seconds(0.4f);  // 1.25
    EXPECT_EQ(h.obj("FlourLayer").transform.local_scale().x, 0.0f);
    h.seconds(2.1f);  // 3.35
    EXPECT_EQ(h.obj("FlourLayer").transform.local_scale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(h.obj("FlourPackStream").get<ParticleSystem>()->is_playing());
    EXPECT_FALSE(h.obj("FlourPour").get<AudioSource>()->is_playing());
    h.seconds(0.2f);  // 3.55
    EXPECT_FLOAT_EQ(turn(h, "FlourPack"), 0.0f);
    EXPECT_EQ(h.obj("waterJug").get<FeedingDrag>(), nullptr);  // not before it is parked
    h.seconds(0.4f);                                           // 3.95
    EXPECT_EQ(at("FlourPack"), (Vec3{1035, -123, 0}));
    h.tick();
    EXPECT_NE(h.obj("waterJug").get<FeedingDrag>(), nullptr);
    EXPECT_TRUE(animating(h, "waterJug"));
}

TEST_F(FeedingPanels, TheJugIsParkedWhileTheSpoonAlreadyComes) {
    h.tap("CerealBtn");
    h.seconds(0.7f);
    carry("FlourPack", {h.screen_of("bowl")});
    h.seconds(4.0f);
    carry("waterJug", {h.screen_of("bowl")});
    h.seconds(3.55f);  // tilted back
    EXPECT_FLOAT_EQ(turn(h, "waterJug"), 0.0f);
    EXPECT_EQ(h.obj("WaterLayer").transform.local_scale(), (Vec3{1, 1, 1}));
    h.seconds(0.2f);
    EXPECT_NE(at("waterJug"), (Vec3{1035, -126, 0}));  // still on its way
    EXPECT_NE(at("Spoon").x, -800.0f);                 // and the spoon moves already
    h.seconds(0.5f);
    EXPECT_EQ(at("waterJug"), (Vec3{1035, -126, 0}));
    EXPECT_EQ(at("Spoon"), (Vec3{-150, -93, 0}));
    EXPECT_NE(h.obj("Spoon").get<FeedingDrag>(), nullptr);
}

TEST_F(FeedingPanels, TheSpoonSlidesAlongTheRimAndStirsOnlyWhileHeld) {
    h.tap("CerealBtn");
    h.seconds(0.7f);
    carry("FlourPack", {h.screen_of("bowl")});
    h.seconds(4.0f);
    carry("waterJug", {h.screen_of("bowl")});
    h.seconds(4.2f);

    h.press(h.screen_of("Spoon"));
    EXPECT_TRUE(animating(h, "bowl"));
    EXPECT_TRUE(h.obj("StiringSound").get<AudioSource>()->is_playing());
    EXPECT_FALSE(h.obj("SpoonHint").get<Image>()->enabled());
    h.move(h.screen_of_world({-6.0f, 3.0f}));  // far left and up: it stays on the rim
    EXPECT_FLOAT_EQ(h.obj("Spoon").transform.position().x, FeedingDrag::kSpoonMinX);
    EXPECT_FLOAT_EQ(h.obj("Spoon").transform.position().y, FeedingDrag::kSpoonY);
    h.move(h.screen_of_world({6.0f, -3.0f}));
    EXPECT_FLOAT_EQ(h.obj("Spoon").transform.position().x, FeedingDrag::kSpoonMaxX);
    h.seconds(1.0f);
    h.release();  // let go before the stirring's end: it pauses
    EXPECT_FALSE(animating(h, "bowl"));
    EXPECT_FALSE(h.obj("StiringSound").get<AudioSource>()->is_playing());
    EXPECT_EQ(at("Spoon"), (Vec3{-150, -93, 0}));
    h.seconds(3.0f);
    EXPECT_NE(h.find("Spoon"), nullptr);  // nothing ends while it rests

    h.press(h.screen_of("Spoon"));
    h.seconds(2.45f);  // the stirring runs to its end, which takes the spoon out
    EXPECT_EQ(h.obj("Spoon").get<FeedingDrag>(), nullptr);
    EXPECT_EQ(h.obj("Spoon").get<Collider>(), nullptr);
    EXPECT_EQ(alpha("Spoon"), 0.0f);
    EXPECT_FALSE(h.obj("StiringSound").get<AudioSource>()->is_playing());
    EXPECT_EQ(alpha("Cereal"), 1.0f);
    h.release();
    h.seconds(0.65f);
    EXPECT_EQ(at("bowl"), (Vec3{-6, -137, 0}));
    EXPECT_EQ(h.find("Spoon"), nullptr);
    EXPECT_NE(h.find("EatingSpoon"), nullptr);
    EXPECT_EQ(smear_image(1).sprite.path, "bag/11L");
}

TEST_F(FeedingPanels, EachSpoonfulTakesPointFourAndOneAndPointFourSecondsAndTheThirdEndsIt) {
    make_cereal();
    const Vec3 home{31.04161f, 74.49991f, 0.0f};
    ASSERT_EQ(at("EatingSpoon"), home);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        h.tap("EatingSpoon");
        EXPECT_EQ(feeding().eatingcount, k);
        EXPECT_TRUE(held_off("EatingSpoon"));
        h.tap("EatingSpoon");  // no second spoonful while this one is on its way
        EXPECT_EQ(feeding().eatingcount, k);
        h.seconds(0.4f);
        EXPECT_EQ(at("EatingSpoon"), (Vec3{60, 472, 0}));
        h.seconds(1.0f);
        EXPECT_EQ(h.obj("Spoonful").transform.local_scale(), (Vec3{0, 0, 0}));
        h.seconds(0.4f);
        EXPECT_EQ(at("EatingSpoon"), home);
        EXPECT_EQ(held_off("EatingSpoon"), k == 3);
    }
    const Vec3 cereal = h.obj("Cereal").transform.local_scale();
    EXPECT_FLOAT_EQ(cereal.x, 0.25f);
    EXPECT_FLOAT_EQ(cereal.y, 0.25f);
    EXPECT_TRUE(h.logged("Done cerelac"));
    EXPECT_EQ(h.obj("Spoonful").transform.local_scale(), (Vec3{0, 0, 0}));
    h.seconds(0.45f);
    EXPECT_EQ(h.find("CerelacMaking"), nullptr);
    EXPECT_EQ(at("Tissuebox"), (Vec3{80, -105, 0}));
}

TEST_F(FeedingPanels, TheBottlesWaterTiltsBackTwoTenthsLaterAndTheCapGoesOnAsItLeaves) {
    h.tap("MilkBtn");
    h.seconds(0.7f);
    EXPECT_FALSE(h.obj("MilkPowder").get<FeedingDrag>()->enabled());
    h.tap("FeederCap");
    EXPECT_EQ(h.find("ArrowCap"), nullptr);
    h.seconds(0.45f);
    EXPECT_EQ(at("FeederCap"), (Vec3{66, -86, 0}));
    EXPECT_TRUE(h.obj("MilkPowder").get<FeedingDrag>()->enabled());
    EXPECT_TRUE(h.obj("MilkPowder").get<Collider>()->enabled());

    // Both pours tilt back from 3.3 s after the overlap, in 0.2 s; the water waits 0.2 s first.
    const float tick = 1.0f / 60.0f;
    carry_until_taken("MilkPowder", h.screen_of("Feeder"));
    h.release();
    h.seconds(3.4f - 2 * tick);
    EXPECT_LT(turn(h, "MilkPowder"), 50.0f);
    h.seconds(0.2f);  // 3.6
    EXPECT_FLOAT_EQ(turn(h, "MilkPowder"), 0.0f);
    h.seconds(0.4f);  // 4.0, parked
    EXPECT_NE(h.obj("WaterFeeder").get<FeedingDrag>(), nullptr);
    const Vec3 powder = h.obj("MilkPowderLayer").transform.local_scale();
    EXPECT_EQ(powder, (Vec3{0.5729066f, 0.5729066f, 1.5f}));
    h.tick();

    carry_until_taken("WaterFeeder", h.screen_of("Feeder"));
    h.release();
    h.seconds(3.4f - 2 * tick);
    EXPECT_FLOAT_EQ(turn(h, "WaterFeeder"), 50.0f);
    EXPECT_EQ(fill("WaterFeederLayer"), 1.0f);
    h.seconds(0.2f);                           // 3.6
    EXPECT_NE(turn(h, "WaterFeeder"), 50.0f);  // on its way back (ease-out back overshoots)
    EXPECT_NE(turn(h, "WaterFeeder"), 0.0f);
    h.seconds(0.2f);  // 3.8: tilted back, and as it leaves the cap goes on
    EXPECT_FLOAT_EQ(turn(h, "WaterFeeder"), 0.0f);
    EXPECT_NE(at("WaterFeeder"), (Vec3{1035, -126, 0}));
    EXPECT_NE(at("FeederCap"), (Vec3{66, -86, 0}));
    h.seconds(0.35f);  // 4.15: the cap took 0.4 s from 3.7
    EXPECT_EQ(at("FeederCap"), (Vec3{-1, 114, 0}));
    EXPECT_TRUE(animating(h, "Feeder"));  // it shakes
    EXPECT_TRUE(h.obj("FeederShaking").get<AudioSource>()->is_playing());
}

TEST_F(FeedingPanels, TheShakenBottleIsCarriedToTheMouthAndDrunkInTwoAndAHalfSeconds) {
    make_milk();
    EXPECT_FALSE(h.obj("FeederShaking").get<AudioSource>()->is_playing());
    EXPECT_EQ(at("Feeder"), (Vec3{-9, -151, 0}));
    EXPECT_FLOAT_EQ(turn(h, "Feeder"), 0.0f);
    EXPECT_FALSE(animating(h, "Feeder"));
    EXPECT_NE(h.obj("Feeder").get<Canvas>(), nullptr);
    EXPECT_NE(h.find("FeederHint"), nullptr);
    EXPECT_NE(h.find("FeederDrink"), nullptr);
    EXPECT_EQ(smear_image(0).sprite.path, "bag/0L");
    h.tick();
    ASSERT_NE(h.obj("Feeder").get<FeedingDrag>(), nullptr);

    carry_until_taken("Feeder", box("FeederDrink"));
    EXPECT_EQ(at("Feeder"), (Vec3{-3, -103, 0}));
    EXPECT_EQ(alpha("Feeder"), 0.0f);
    EXPECT_FALSE(h.obj("Feeder").get<Collider>()->enabled());
    EXPECT_EQ(h.obj("WaterFeederLayer").transform.local_scale(), (Vec3{0, 0, 0}));
    EXPECT_NE(h.find("FeederDrinking"), nullptr);
    EXPECT_EQ(h.obj("Feeder").get<Animator>()->current_state(), "FeederDrinking");
    EXPECT_EQ(h.obj("UnicornBaby").get<Animator>()->current_state(), "UnicornDrinking");
    EXPECT_TRUE(h.obj("DrinkSound").get<AudioSource>()->is_playing());
    h.release();
    h.seconds(0.4f);
    EXPECT_EQ(fill("MilkFinal"), 1.0f);  // it starts to run out after 0.5 s
    h.seconds(2.15f);
    EXPECT_EQ(fill("MilkFinal"), 0.0f);
    EXPECT_FALSE(h.obj("DrinkSound").get<AudioSource>()->is_playing());
    EXPECT_EQ(h.obj("UnicornBaby").get<Animator>()->current_state(), "UnicornHappy");
    h.seconds(0.45f);
    EXPECT_EQ(at("Feeder"), (Vec3{-916, -151, 0}));
    EXPECT_EQ(at("Tissuebox"), (Vec3{80, -105, 0}));
}

}  // namespace
}  // namespace nestling

namespace nestling {
namespace {

// Each step as a child plays it: a press alone does nothing; the gesture its hint shows does it,
// at a child's pace: a drag over a second onto where it goes, the tissue rubbed across the face
// about twice a second, the spoon held and slid to and fro.
TEST_F(FeedingPanels, EveryStepTakesTheGestureItsHintShowsAtAChildsPace) {
    struct Carry {
        const char* item;
        const char* onto;
    };
    auto carry_slowly = [&](const Carry& c) {
        SCOPED_TRACE(c.item);
        h.tap(h.screen_of(c.item));
        h.seconds(0.5f);
        EXPECT_TRUE(h.obj(c.item).get<Collider>()->enabled()) << "a press alone took it";
        h.drag(h.screen_of(c.item), h.screen_of(c.onto), 60);
        EXPECT_FALSE(h.obj(c.item).get<Collider>()->enabled());
    };
    std::vector<std::string> steps;
    h.engine().on_step_finished([&](const std::string& s) { steps.push_back(s); });

    h.tap("CerealBtn");
    h.seconds(0.7f);
    carry_slowly({"FlourPack", "bowl"});
    h.seconds(4.0f);
    carry_slowly({"waterJug", "bowl"});
    h.seconds(4.2f);
    // Held still the spoon stirs too; a child slides it to and fro for the stirring's 2.4 s.
    const Vec2 spoon = h.screen_of("Spoon");
    h.press(spoon);
    for (int i = 0; i < 150 && h.find("EatingSpoon") == nullptr; ++i)
        h.move(spoon + Vec2{(i / 15) % 2 == 0 ? -40.0f : 40.0f, 0.0f});
    h.release();
    h.seconds(0.7f);
    for (int k = 0; k < 3; ++k) {
        h.tap("EatingSpoon");
        h.seconds(1.9f);
    }
    h.seconds(0.5f);
    // A press on the tissue wipes nothing; then strokes across the face, half a second each way.
    h.tap(h.screen_of("TissuePaper"));
    EXPECT_EQ(smear(1), 1.0f);
    const Vec2 left = left_of_face(), right = right_of_face();
    h.press(h.screen_of("TissuePaper"));
    for (int stroke = 0; stroke < 12 && !tissue().Check; ++stroke)
        for (int i = 1; i <= 15; ++i) {
            const float f = static_cast<float>(i) / 15.0f;
            h.move(stroke % 2 == 0 ? left + (right - left) * f : right + (left - right) * f);
        }
    EXPECT_TRUE(tissue().Check);
    h.release();
    h.seconds(0.5f);

    h.tap("MilkBtn");
    h.seconds(0.7f);
    h.tap("FeederCap");
    h.seconds(0.5f);
    carry_slowly({"MilkPowder", "Feeder"});
    h.seconds(4.0f);
    carry_slowly({"WaterFeeder", "Feeder"});
    h.seconds(6.5f);
    h.tick();
    h.drag(h.screen_of("Feeder"), box("FeederDrink"), 60);
    h.seconds(3.0f);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"food", "flour", "water", "stir", "cereal", "clean", "food",
                                        "cap", "powder", "bottle_water", "shake", "milk"}));
}

}  // namespace
}  // namespace nestling
