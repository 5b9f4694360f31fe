// The kitchen's soup, played by gestures from its stage (the kitchen opened on dish 5, as after a
// first dish): the stove, the pot and what goes into it, the stirring, the pouring and the two
// spoonfuls for mom.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "platform/fx/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/soup_drags.h"
#include "scenes/kitchen/soup_making.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

const char* const kVegetables[] = {"garlic1", "greenchili", "onion", "parsley", "tomamto"};

struct Soup : ::testing::Test {
    std::vector<std::string> steps;  // outlives the engine, which reports into it
    testing::Harness h;

    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.engine().on_step_finished([this](const std::string& s) { steps.push_back(s); });
        GameManager::Instance(h.engine()).LastFeed = CookingScene::kSoup;
        h.open("CookingScene");
        h.seconds(0.8f);  // the stove slides in
    }

    GameManager& gm() { return GameManager::Instance(h.engine()); }
    SoupMaking& soup() { return *SoupMaking::instance.get(); }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    Vec2 world(const std::string& name) { return h.obj(name).transform.position().xy(); }
    float alpha(const std::string& name) { return h.obj(name).get<SpriteRenderer>()->color.a; }
    bool reported(const std::string& step) {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    // Waits for a step (at most `seconds`), failing the test if it does not come.
    void until(const std::string& step, float seconds) {
        for (int t = 0; t < static_cast<int>(seconds * 60.0f) && !reported(step); ++t) h.tick();
        ASSERT_TRUE(reported(step)) << step;
    }
    void put_on_stove(const std::string& thing) {
        h.carry_world(world(thing), {world("StoveColl")}, 20);
        h.tick(2);
    }
    // From the stove's knob to the salt shaker carried to the stove: the pot, the oil, the flour
    // and the five bowls, each carried to the stove as it comes.
    void fill_through_the_salt() {
        h.tap("btnoff");
        until("pot ready", 1.5f);
        put_on_stove("pan");
        for (const std::string thing : {"oil", "flour"}) {
            until(thing + " ready", 6.0f);
            put_on_stove(thing);
        }
        for (const char* v : kVegetables) {
            until(std::string(v) + " ready", 6.0f);
            put_on_stove(v);
        }
        until("salt ready", 6.0f);
        put_on_stove("salt");
    }
    // From the lit stove to the spoon ready to stir: everything above, then the pepper.
    void fill_the_pot() {
        fill_through_the_salt();
        until("peper ready", 6.0f);
        put_on_stove("peper");
        until("spoon ready", 6.0f);
    }
    // Holds the stirring spoon; each stir is one drag step, a little to one side and back.
    void hold_spoon() { h.press(h.screen_of("Spoon")); }
    void stir(int steps) {
        const Vec2 at = h.screen_of("Spoon");
        for (int i = 0; i < steps; ++i) h.move({at.x + (i % 2 == 0 ? 6.0f : -6.0f), at.y});
    }
    void stir_until_done() {
        hold_spoon();
        stir(201);
        h.release();
        h.tick();
    }
    void serve() {
        h.seconds(0.6f);
        h.tap("btnoff");  // the fire out, the bowl comes
        until("soup fire off", 1.0f);
        h.seconds(0.5f);
        h.carry_world(world("pan"), {world("bowl")}, 20);
        until("spoonful 1", 8.0f);
    }
    void feed() {
        h.carry_world(world("spoon"), {world("EatingColl")}, 20);
        h.tick(2);
    }
};

TEST_F(Soup, TheStoveKnobLightsTheFireThenPutsItOutAndAThirdTapDoesNothing) {
    EXPECT_TRUE(gm().SoupMakingIs);
    EXPECT_TRUE(shown("Arrow1"));
    h.tap("btnoff");
    EXPECT_TRUE(shown("Fire"));
    EXPECT_TRUE(shown("btnon"));
    EXPECT_FALSE(shown("Arrow1"));
    h.tap("btnoff");  // off while the soup is made
    EXPECT_EQ(soup().firecount, 1);
    fill_the_pot();
    stir_until_done();
    serve();
    EXPECT_EQ(soup().firecount, 2);
    EXPECT_FALSE(shown("Fire"));
    const int clicks = h.audio().play_count("sounds/kitchen_knob");
    h.tap("btnoff");
    EXPECT_EQ(soup().firecount, 2);
    EXPECT_EQ(h.audio().play_count("sounds/kitchen_knob"), clicks);
}

TEST_F(Soup, HoldingThePotHidesTheSoupPotsHint) {
    h.tap("btnoff");
    until("pot ready", 1.5f);
    EXPECT_TRUE(shown("PanHint"));
    h.press(h.screen_of("pan"));
    EXPECT_FALSE(shown("PanHint"));  // the kitchen's drag knows the soup's pot from the milk's
    h.release();
    h.tick();
    EXPECT_TRUE(shown("PanHint"));
}

TEST_F(Soup, EachThingPutOnTheStoveGoesIntoThePotInTurn) {
    fill_the_pot();
    EXPECT_EQ(h.obj("OilLayer").transform.local_scale().x, 1.0f);
    EXPECT_EQ(h.obj("flourLayer").transform.local_scale().x, 1.0f);
    for (const char* v : kVegetables) EXPECT_EQ(alpha(std::string("PanLayer_") + v), 1.0f) << v;
    EXPECT_EQ(soup().count, 5);
    EXPECT_EQ(soup().saltcount, 7);
    EXPECT_TRUE(shown("ArrowZ"));
}

TEST_F(Soup, TheSaltShakesThreeYoyoRunsAndEndsAtItsFarPointBeforeTurningUpright) {
    fill_through_the_salt();
    Object& salt = h.obj("salt");
    auto turn = [&] { return salt.transform.local_rotation(); };
    for (int t = 0; t < 90 && turn() < 100.16f - 1e-3f; ++t) h.tick();  // over the pot, tipped
    // Shaking: three runs of 0.4 s, there and back and there again, tipped all the while.
    int ticks = 0;
    float last_x = 0.0f;
    while (turn() > 100.16f - 1e-3f && ticks < 200) {
        last_x = salt.transform.local_position().x;
        h.tick();
        ++ticks;
    }
    EXPECT_NEAR(ticks, 72, 1);
    EXPECT_NEAR(last_x, -221.0f, 1e-3f);  // it ended at its far point, then turned upright
    h.seconds(0.45f);
    EXPECT_NEAR(turn(), 0.0f, 1e-3f);
}

TEST_F(Soup, StirringEndsAtThe201stDragStepAndAPauseKeepsWhatWasStirred) {
    fill_the_pot();
    hold_spoon();
    EXPECT_EQ(alpha("SoupLayer"), 1.0f);
    EXPECT_EQ(alpha("OilLayer"), 0.0f);
    stir(150);
    h.release();
    h.tick();
    const float stirred = alpha(SpoonDrag::kCookedSoup);
    hold_spoon();
    EXPECT_EQ(alpha(SpoonDrag::kCookedSoup), stirred);  // pressing again keeps it
    stir(50);
    EXPECT_LT(alpha(SpoonDrag::kCookedSoup), 1.0f);  // 200 steps of 0.005 in single precision
    EXPECT_FALSE(reported("stirred"));
    stir(1);
    EXPECT_TRUE(reported("stirred"));
    EXPECT_FALSE(h.obj("Spoon").get<SpoonDrag>());
    EXPECT_FALSE(shown("SoupAnim"));
    for (const char* v : kVegetables) EXPECT_EQ(alpha(std::string("PanLayer_") + v), 0.0f) << v;
}

TEST_F(Soup, TheStirringSpoonStaysInThePotWhereverTheFingerGoes) {
    fill_the_pot();
    hold_spoon();
    const Vec2 far[] = {{-12, 0}, {12, 0}, {0, 8}, {0, -8}, {-12, 8}, {12, -8}};
    for (const Vec2 w : far) {
        h.move(h.screen_of_world(w));
        const Vec2 at = world("Spoon");
        constexpr float kSlack = 1e-4f;  // the world position, through the panel's transforms
        EXPECT_GE(at.x, SpoonDrag::kMinX - kSlack);
        EXPECT_LE(at.x, SpoonDrag::kMaxX + kSlack);
        EXPECT_GE(at.y, SpoonDrag::kMinY - kSlack);
        EXPECT_LE(at.y, SpoonDrag::kMaxY + kSlack);
    }
    EXPECT_NEAR(world("Spoon").x, SpoonDrag::kMaxX, 1e-4f);  // the last went right and down
    EXPECT_NEAR(world("Spoon").y, SpoonDrag::kMinY, 1e-4f);
}

TEST_F(Soup, TwoSpoonfulsFinishTheDishTheBowlAndSpoonSlideOffAndTheGridComesBack) {
    fill_the_pot();
    stir_until_done();
    serve();
    EXPECT_NEAR(h.obj("BowlSoup").transform.local_scale().x, 0.25f, 1e-5f);
    feed();
    EXPECT_EQ(h.obj("Mom").get<Animator>()->current_state(), "MomDrinkMilk");
    EXPECT_FALSE(h.obj("spoon").get<Collider>()->enabled());  // taken once
    until("spoonful 2", 4.0f);
    EXPECT_EQ(soup().spoontap, 2);
    EXPECT_NEAR(h.obj("BowlSoup").transform.local_scale().x, 0.0f, 1e-5f);
    feed();
    h.seconds(1.5f);
    EXPECT_EQ(gm().CookingNo, CookingScene::kSoup);
    EXPECT_FALSE(shown("Soup"));
    EXPECT_FALSE(gm().SoupMakingIs);  // the panel is hidden
    EXPECT_TRUE(shown("Grid"));
}

TEST_F(Soup, AThirdSpoonfulDoesNothing) {
    fill_the_pot();
    stir_until_done();
    serve();
    feed();
    until("spoonful 2", 4.0f);
    feed();
    h.seconds(1.0f);
    SoupMaking* stage = SoupMaking::instance.get();
    ASSERT_NE(stage, nullptr);
    const std::size_t reported_before = steps.size();
    stage->TapSpoon();
    h.seconds(1.5f);
    EXPECT_EQ(stage->spoontap, 3);
    EXPECT_EQ(steps.size(), reported_before);  // no spoonful, no step
}

}  // namespace
}  // namespace nestling
