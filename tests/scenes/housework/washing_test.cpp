// The clothes washing played by taps and drags: the detergent, the drum loaded in order, the
// wash and its timing, the washed clothes into the basket, the line and the pegs, and the ways
// out.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/housework/washing_builders.h"
#include "content/housework/washing_content.h"
#include "kit/washing_drag.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "progress/coin_counter.h"
#include "progress/scenetools_extra.h"
#include "scenes/housework/washing_scene.h"
#include "scenes/housework/washing_targets.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Builds the numbered object names: nth("suit", 3, "a") is "suit3a", the place in the drum for
// "suit3".
std::string nth(const char* prefix, int n, const char* suffix = "") {
    return prefix + std::to_string(n) + suffix;
}

// The helpers from detergent() to hang() each play one stage and wait out its animations. They
// must be called in that order, because each stage needs what the one before it has brought up.
struct ClothWashingScene : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        h.add_scene("ClothWashing", washing_content);
        h.add_scene("SelectionScene", [](Scene&) {});
        GameManager& run = GameManager::Instance(h.engine());
        // The counters live in the GameManager and not in the scene, so they carry over between
        // visits. Starting them at 4 makes a missing reset show.
        run.suitno = run.Dryno = run.Pinno = 4;  // left over from an earlier visit
        h.open("ClothWashing");
        h.tick();
    }

    GameManager& run() { return GameManager::Instance(h.engine()); }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    SpriteRenderer& sprite(const std::string& name) { return *h.obj(name).get<SpriteRenderer>(); }
    Vec2 world(const std::string& name) { return h.obj(name).transform.position().xy(); }
    // The button can be on screen and still dead; this tells whether it would take a tap.
    bool on_live() { return h.obj("On").get<Button>()->interactable; }

    // Takes `item` by its centre and moves it by `by` (world units) in a few motions, the finger
    // still down.
    void hold_by(const std::string& item, Vec2 by, int motions = 4) {
        // Read once, before the press, because the item moves with the finger. With 4 motions the
        // finger stops at a quarter, half, three quarters and the whole of the way, so a placing
        // can happen at a stop before the last.
        const Vec2 from = world(item);
        h.press(h.screen_of_world(from));
        for (int i = 1; i <= motions; ++i)
            h.move(h.screen_of_world(from + by * (static_cast<float>(i) / motions)));
    }
    // The way is worked out before the finger goes down. The item may already be placed and hidden
    // by the time of the release, so it is not looked up again afterwards.
    void put(const std::string& item, const std::string& place) {
        hold_by(item, world(place) - world(item));
        h.release();
    }

    // The pour takes 4.9 s in all (the bottle's flight, tilt and wait, the powder, the way back),
    // and the open drawer takes no tap before it ends, hence the 5 s. The second wait lets the
    // basket arrive, which is done 1.1 s after the drawer shuts.
    void detergent() {
        h.tap("Drawer1");
        h.seconds(5.0f);
        h.tap("Drawer2");
        h.seconds(1.2f);
    }
    // The wait at the end lets the empty basket leave and the arrow at the door appear, which
    // takes up to a second.
    void load() {
        for (int n = 1; n <= CloseWashing::kClothes; ++n) put(nth("suit", n), nth("suit", n, "a"));
        h.seconds(1.2f);
    }
    // The door needs 0.6 s to shut before On is tapped. The wash lasts 4 s, and On is dead until
    // then, so the second tap comes at 4.1 s.
    void wash() {
        h.tap("DoorGlass");
        h.seconds(0.7f);
        h.tap("On");
        h.seconds(4.1f);
        h.tap("On");
        h.seconds(2.0f);  // the door swings open, the basket comes
    }
    // Here the places in the drum are themselves dragged: the "a" objects are the washed clothes
    // now.
    void unload() {
        for (int n = 1; n <= CloseWashing::kClothes; ++n) put(nth("suit", n, "a"), "SuitCol");
        h.seconds(4.0f);  // the basket leaves, the yard and its basket come
    }
    // The clothes from the yard's basket go onto the line. The wait brings Next and the arrow for
    // the pegs, which the peg test looks for straight afterwards.
    void hang() {
        for (int n = 1; n <= CloseWashing::kClothes; ++n) put(nth("s", n), nth("s", n, "a"));
        h.seconds(1.2f);
    }
};

TEST_F(ClothWashingScene, StartsAtTheClosedDrawerWithTheRunCountersReset) {
    EXPECT_EQ(run().SceneCounter, 1);
    EXPECT_EQ(run().suitno, 0);
    EXPECT_EQ(run().Dryno, 0);
    EXPECT_EQ(run().Pinno, 0);
    EXPECT_EQ(h.ads().calls(), (std::vector<RecordedCall>{{"ShowInterstitial", "Cloth Washing"}}));
    h.seconds(1.5f);
    EXPECT_EQ(h.ads().count("ShowBanner"), 1);
    EXPECT_TRUE(shown("ArrowOfDrawer"));
    EXPECT_FALSE(shown("Drawer2"));
    EXPECT_FALSE(shown("Canvas2"));
    EXPECT_FALSE(shown("Next"));
    EXPECT_FALSE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    // Nothing but the drawer takes a tap yet.
    h.tap("DoorGlass");
    // Tapped out of turn, the door must stay open and On must stay dead.
    h.tap("On");
    h.seconds(1.0f);
    EXPECT_EQ(h.obj("Door").transform.local_scale(), CloseWashing::kDoorOpen);
    EXPECT_FALSE(on_live());
}

TEST_F(ClothWashingScene, TheDrawerOpensTheBottlePoursAndTheShutDrawerBringsTheBasket) {
    h.tap("Drawer1");
    EXPECT_FALSE(shown("Drawer1"));
    EXPECT_FALSE(shown("ArrowOfDrawer"));
    EXPECT_EQ(h.audio().play_count("sounds/washing_drawer"), 1);
    h.seconds(1.0f);  // the bottle's flight
    EXPECT_EQ(h.obj("Cleaner").transform.local_position(), PowderCol::kPouringAt);
    // The powder has reached its full size 2.4 s after the bottle arrives, while the soap is still
    // running; the flow stops only in the next stretch.
    h.seconds(0.5f + 1.0f + 0.9f);  // the tilt, the wait, the powder growing
    EXPECT_FLOAT_EQ(h.obj("LayerDetergent").transform.local_scale().x, PowderCol::kFullLayer);
    EXPECT_TRUE(h.obj("Soap").get<ParticleSystem>()->is_playing());
    // The open drawer takes no tap while the bottle pours.
    h.tap("Drawer2");
    // Still 1, the sound of the opening: a tap that was taken would have played it again.
    EXPECT_EQ(h.audio().play_count("sounds/washing_drawer"), 1);
    h.seconds(0.4f + 0.5f + 0.6f);
    EXPECT_FALSE(h.obj("Soap").get<ParticleSystem>()->is_playing());
    EXPECT_EQ(h.obj("Cleaner").transform.local_position(), PowderCol::kGone);
    EXPECT_TRUE(shown("ArrowOfDrawer"));

    h.tap("Drawer2");
    EXPECT_EQ(sprite("LayerDetergent").color.a, 0.0f);
    EXPECT_FALSE(shown("ArrowOfDrawer"));
    // Two sounds are the opening and the shutting; a third would mean that the drawer had opened
    // again and a second pour begun.
    h.tap("Drawer1");  // shown again, but its button stays off: no second pour
    EXPECT_EQ(h.audio().play_count("sounds/washing_drawer"), 2);
    // The arrow comes only with the basket in place: not at 0.5 s, but by 1.1 s.
    h.seconds(0.5f);
    EXPECT_FALSE(shown("BucketArrow1"));
    h.seconds(0.6f);
    EXPECT_EQ(h.obj("Basket").transform.local_position(), (Vec3{363, -148, 0}));
    EXPECT_TRUE(shown("BucketArrow1"));
}

TEST_F(ClothWashingScene, ADirtyClothGoesIntoTheDrumDuringTheDragOnceWithin1Point4OnBothAxes) {
    detergent();
    const Vec2 place = world("suit1a");
    // Just outside on x (well within on y): still held, no ghost in the drum.
    hold_by("suit1", place + Vec2{1.45f, 0.5f} - world("suit1"));
    // The cloth is 1.45 off on x, just over the limit of 1.4, and only 0.5 off on y. One axis
    // within the limit is not enough.
    EXPECT_EQ(run().suitno, 0);
    EXPECT_EQ(sprite("suit1").sorting_order, 400);
    EXPECT_EQ(sprite("suit1a").color.a, 0.0f);
    // The arrow at the basket goes while a cloth is held and comes back once it is placed, as long
    // as clothes are left to load.
    EXPECT_FALSE(shown("BucketArrow1"));
    // A hair inside on both axes: in, before any release.
    h.move(h.screen_of_world(place + Vec2{1.35f, 1.35f}));
    EXPECT_EQ(run().suitno, 1);
    EXPECT_EQ(sprite("suit1a").color, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(shown("BucketArrow1"));
    h.release();
    // The cloth that was dragged is hidden, and the one seen in the drum from now on is the
    // separate object suit1a.
    EXPECT_FALSE(shown("suit1"));

    // Let go short of its place, a cloth goes back into the basket.
    const Vec2 home = world("suit2");
    // A short way to the left, which stays out of reach of the cloth's place in the drum.
    hold_by("suit2", {-1.0f, 0.0f});
    h.release();
    EXPECT_EQ(world("suit2"), home);
    EXPECT_EQ(sprite("suit2").sorting_order, washing::kClothOrder);
    EXPECT_EQ(run().suitno, 1);
}

TEST_F(ClothWashingScene, TheClothesInTheDrumStackSevenToTwelveInTheOrderPutIn) {
    detergent();
    // Shuffled on purpose, so that stacking by load order cannot be mistaken for stacking by
    // number: suit4 goes in first and gets 7, suit1 gets 8, and suit3, the last, gets 12.
    const std::array<int, 6> order = {4, 1, 6, 2, 5, 3};
    for (int n : order) put(nth("suit", n), nth("suit", n, "a"));
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(sprite(nth("suit", order[i], "a")).sorting_order, 7 + static_cast<int>(i));
    // Unlike after the first cloth, the arrow does not come back, since the basket is empty.
    EXPECT_FALSE(shown("BucketArrow1"));
    h.seconds(1.0f);
    EXPECT_EQ(h.obj("Basket").transform.local_position(), (Vec3{1118, -135, 0}));
    EXPECT_TRUE(shown("DoorArrow1"));
}

TEST_F(ClothWashingScene,
       OnStaysOffUntilTheFourSecondWashEndsAndTheSecondTapStopsOnlyTheVibration) {
    detergent();
    load();
    h.tap("DoorGlass");
    EXPECT_FALSE(on_live());
    // On stays dead while the door swings; the arrow that points to it appears once the door is
    // shut.
    h.seconds(0.6f);
    EXPECT_EQ(h.obj("Door").transform.local_scale(), CloseWashing::kDoorShut);
    EXPECT_TRUE(shown("MachinOnArrow"));
    h.tap("DoorGlass");  // shut, the door takes no tap
    EXPECT_EQ(h.audio().play_count("sounds/washing_door"), 1);

    h.tap("On");
    EXPECT_TRUE(shown("starshine"));
    EXPECT_TRUE(h.obj("Machine").get<Animator>()->enabled());
    // The clothes change to their washed pictures when the wash starts, not when it ends.
    for (int n = 1; n <= CloseWashing::kClothes; ++n)
        EXPECT_EQ(sprite(nth("suit", n, "a")).sprite.path, nth("Suit/", n));
    h.seconds(3.9f);
    h.tap("On");  // still washing: nothing
    EXPECT_FALSE(on_live());
    EXPECT_EQ(h.audio().play_count("sounds/washing_alarm"), 0);
    const int shakes = h.device().count("vibrate");
    // In 3.9 s there is room for about 19 shakes, so 18 leaves one for the way the steps fall.
    EXPECT_GE(shakes, 18);  // one every 0.2 s
    // This carries the clock from 3.9 s to 4.1 s, past the end of the wash. The alarm sounds and
    // the button comes alive there, while the bubbles run on until the second tap.
    h.seconds(0.2f);
    EXPECT_TRUE(on_live());
    EXPECT_EQ(h.audio().play_count("sounds/washing_alarm"), 1);
    EXPECT_TRUE(h.obj("bubble").get<ParticleSystem>()->is_playing());

    h.tap("On");
    EXPECT_FALSE(shown("starshine"));
    EXPECT_FALSE(h.obj("Machine").get<Animator>()->enabled());
    EXPECT_FALSE(h.obj("bubble").get<ParticleSystem>()->is_playing());
    const int after_stop = h.device().count("vibrate");
    // The coin text is kept up to date by a repeated call of its own. Adding coins after the stop
    // shows that ending the vibration has not ended that as well.
    add_coins(h.engine(), 12);
    h.seconds(1.0f);
    EXPECT_EQ(h.device().count("vibrate"), after_stop);
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "12");  // the coin counter goes on
    EXPECT_EQ(h.obj("Door").transform.local_scale(), CloseWashing::kDoorOpen);
    h.tap("On");  // a third tap does nothing
    // One start of the machine's sound in the whole test: neither the stopping tap nor the third
    // one begins another wash.
    EXPECT_EQ(h.audio().play_count("sounds/washing_machine"), 1);
}

TEST_F(ClothWashingScene, EachWashedClothDropsIntoTheBasketAndTheSixthBringsTheYard) {
    detergent();
    load();
    wash();
    EXPECT_TRUE(shown("BucketArrow2"));
    // The third cloth goes first, to show that the drum can be emptied in any order.
    put("suit3a", "SuitCol");
    Object& cloth = h.obj("suit3a");
    EXPECT_EQ(cloth.parent(), &h.obj("Basket2"));
    EXPECT_EQ(cloth.transform.local_scale(), suitcol::kInBasketScale);
    EXPECT_EQ(sprite("suit3a").sorting_order, suitcol::kInBasketOrder);
    // Without its collider the cloth cannot be picked up out of the basket again.
    EXPECT_EQ(cloth.get<BoxCollider2D>(), nullptr);
    h.seconds(0.8f);
    EXPECT_EQ(cloth.transform.local_position(), suitcol::kInBasket);
    // The controller counts the unloaded clothes itself, apart from the run's suitno, which
    // counted them into the drum.
    EXPECT_EQ(h.obj("WashingController").get<CloseWashing>()->suitcount, 1);

    for (int n : {1, 2, 4, 5, 6}) put(nth("suit", n, "a"), "SuitCol");
    EXPECT_FALSE(shown("BucketArrow2"));
    EXPECT_FALSE(shown("Canvas2"));
    // The yard replaces the machine within a second of the sixth cloth, and its arrow follows up
    // to 2.6 s later, once the yard's basket has come.
    h.seconds(1.0f);
    EXPECT_TRUE(shown("Canvas2"));
    EXPECT_FALSE(shown("Door"));
    h.seconds(2.6f);
    EXPECT_TRUE(shown("ArrowToDry"));
}

TEST_F(ClothWashingScene, NextShowsWhileThePegsAreFixedAndTheSixthPegOpensTheBoard) {
    detergent();
    load();
    wash();
    unload();
    hang();
    EXPECT_EQ(run().Dryno, 6);
    // Next is already offered here, before a single peg is fixed; the board has to wait for all
    // six.
    EXPECT_TRUE(shown("Next"));
    EXPECT_TRUE(shown("ArrowForPins"));
    // A peg rocks until it is held, and again when it is let go.
    const float turned = h.obj("pin1").transform.local_rotation();
    // One unit up leaves the peg short of its place, so it stays in the hand and its place shows
    // only as a ghost.
    hold_by("pin1", {0.0f, 1.0f});
    h.seconds(0.3f);
    // Compared exactly: the angle must be the one from before the press, even after 0.3 s of
    // holding.
    EXPECT_EQ(h.obj("pin1").transform.local_rotation(), turned);
    EXPECT_EQ(sprite("pin1a").color, (Color{1, 1, 1, 0.5f}));  // its place as a ghost
    h.release();
    EXPECT_EQ(sprite("pin1a").color.a, 0.0f);
    h.seconds(0.3f);
    EXPECT_NE(h.obj("pin1").transform.local_rotation(), turned);

    // Drops the calls made so far, so that the list compared below holds only what fixing the pegs
    // brings.
    h.ads().clear();
    for (int n = 1; n <= CloseWashing::kClothes; ++n) put(nth("pin", n), nth("pin", n, "a"));
    EXPECT_EQ(run().Pinno, 6);
    EXPECT_FALSE(shown("ArrowForPins"));
    EXPECT_TRUE(h.obj("PizzaCoins").get<ScenetoolsExtra>()->enabled());
    EXPECT_EQ(h.ads().calls(), (std::vector<RecordedCall>{{"ShowInterstitial", "Cloth Washing"}}));
    EXPECT_TRUE(h.logged("Scene complete"));
}

TEST_F(ClothWashingScene, HomeAndNextLeaveForTheHubWithTheAchievementsLayerLowered) {
    for (const char* button : {"Home", "Next"}) {
        SCOPED_TRACE(button);
        h.open("ClothWashing");
        h.tick();
        // The test goes on using this reference after the scene has changed, which works only
        // because the handler outlives the washing scene.
        Canvas& layer = *h.obj("Achievement Handler").child(0)->get<Canvas>();
        // Raised well away from the expected value, so that the lowering on the way out can be
        // seen.
        layer.sorting_order = 200;
        // Next is hidden until the clothes hang on the line, so it is switched on by hand here and
        // not played for.
        h.obj("WashingController").get<CloseWashing>()->Next->set_active(true);
        h.tap(button);
        h.tick();
        EXPECT_EQ(h.scene_name(), "SelectionScene");
        EXPECT_EQ(layer.sorting_order, CloseWashing::kAchievementsLayerOrder);
    }
}

// Builds a small scene of its own with just the parts the drawer's trigger needs: the controller,
// the powder layer, the bottle and the box. The box is dragged onto the trigger, and the pour it
// sets off skips the bottle's flight.
TEST(WashingDetergentBox, ABoxTaggedGelOnTheDrawerPoursAtOnceAndIsSpent) {
    testing::Harness h;
    h.add_scene("S", [](Scene& s) {
        Object& washing = s.create("WashingController");
        auto& controller = washing.add<CloseWashing>();
        Object& layer = s.create("LayerDetergent");
        layer.add<SpriteRenderer>();
        // The powder starts at no size at all, so the full size checked at the end can only come
        // from the pour.
        layer.transform.set_local_scale({0, 0, 0});
        controller.LayerDetergent = layer.ref();
        s.create("Arrow").add<SpriteRenderer>();
        Object& bottle = s.create("Bottle");
        bottle.add<SpriteRenderer>();
        bottle.add<Animator>();
        Object& drawer = s.create("PowederCol");
        drawer.add<BoxCollider2D>(Vec2{1, 1}).is_trigger = true;
        drawer.add<PowderCol>().Powder = bottle.ref();
        Object& box = s.create("WashingPowder");
        box.tag = "Gel";
        box.transform.set_position({4, 0, 0});
        box.add<SpriteRenderer>();
        box.add<BoxCollider2D>(Vec2{1, 1});
        // The drag finds its pointer by name, so this must match the object created above; the
        // pointer's fading is checked below.
        box.add<WashingDrag>().settings.pointer = "Arrow";
    });
    h.open("S");
    h.tick();
    h.press(h.screen_of_world({4, 0}));
    for (int i = 1; i <= 8; ++i) h.move(h.screen_of_world({4.0f - 0.5f * i, 0}));
    // One more step with the box over the drawer, for the contact to be reported before the
    // checks.
    h.tick();
    EXPECT_TRUE(h.logged("Gel collide"));
    // The box loses its drag and its collider while the finger is still down, so it can neither be
    // moved on nor set off a second pour.
    EXPECT_EQ(h.obj("WashingPowder").get<WashingDrag>(), nullptr);
    EXPECT_EQ(h.obj("WashingPowder").get<BoxCollider2D>(), nullptr);
    EXPECT_EQ(h.obj("Arrow").get<SpriteRenderer>()->color.a, 0.0f);
    EXPECT_EQ(h.obj("Bottle").transform.local_position(), PowderCol::kPouringAt);
    // The tilt and the growing of the powder are all there is to wait for: 1.1 s here, against 3.4
    // s when the bottle first has to fly in.
    h.seconds(0.5f + 0.6f);
    EXPECT_FLOAT_EQ(h.obj("LayerDetergent").transform.local_scale().x, PowderCol::kFullLayer);
    // The finger goes up only now, with the drag it began long gone.
    h.release();
}

}  // namespace
}  // namespace nestling
