// The crawling runner: the tiles, the spawner, coins and stars, obstacles and hearts, the end of
// a run, the jump and the carrier, the pause and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/scene_table.h"
#include "platform/fx/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "progress/coin_counter.h"
#include "scenes/runner/car_collision.h"
#include "scenes/runner/scroll_background.h"
#include "shell/celebration_playing.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct CrawlingRunner : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.open("BabyCrawlingMiniGame");
        h.tick();
    }

    ScrollBackground& run() { return *ScrollBackground::instance.get(); }
    GameManager& gm() { return GameManager::Instance(h.engine()); }
    float alpha(const Ref<Object>& o) { return o->get<Image>()->color.a; }
    Vec3 baby_at() { return run().Baby->transform.position(); }

    // A copy of kind k of the things that come along, as the spawner makes it, put right on
    // the baby: they meet on the next tick.
    Ref<Object> put_on_baby(int kind) {
        Object& thing = h.engine().instantiate(*run().SpawnObjects[kind], baby_at());
        thing.set_active(true);
        return thing.ref();
    }
    // They meet, and what the meeting removed is gone a tick later.
    Ref<Object> meet(int kind) {
        Ref<Object> thing = put_on_baby(kind);
        h.tick(2);
        return thing;
    }
    // The baby meets nothing (for tests that let the spawner run long).
    void untouchable() { h.obj("BabyCollider").get<Collider>()->set_enabled(false); }
    int hearts_lit() {
        int n = 0;
        for (auto* heart : {&run().Heart1, &run().Heart2, &run().Heart3})
            n += alpha(*heart) == 1.0f;
        return n;
    }
    int stars_lit() {
        int n = 0;
        for (auto* star : {&run().Star1, &run().Star2, &run().Star3}) n += alpha(*star) == 1.0f;
        return n;
    }
};

constexpr int kGroundCoin = 0, kBricks = 1, kRock = 2, kGift = 5, kBee = 6;

TEST_F(CrawlingRunner, StartsRunningWithTheTilesSideBySideAndTheCountsAtZero) {
    EXPECT_EQ(h.engine().time().time_scale(), 1.0f);
    EXPECT_EQ(run().PauseNumber, 0);
    EXPECT_EQ(run().leftLimit, (Vec3{-12.0f, 0.0f, 0.0f}));
    EXPECT_EQ(run().offset, (Vec3{32.0f, 0.0f, 0.0f}));
    for (int i = 0; i < ScrollBackground::kTiles; ++i)
        EXPECT_EQ(run().BG[i]->get<SpriteRenderer>()->sprite.path,
                  "runner/tile" + std::to_string(i + 1));
    EXPECT_EQ(h.obj("Baby").get<Animator>()->current_state(), "BabyCrawl");
    EXPECT_TRUE(h.obj("JumpArrow").active_self());
    EXPECT_EQ(h.find("FailedPanel"), nullptr);
    EXPECT_EQ(h.find("LevelPass"), nullptr);
}

TEST_F(CrawlingRunner, TilesScrollAtFourUnitsASecondAndWrapPastTheLeftLimit) {
    // The first tile started on the limit: its first step took it past, so it went on by 32,
    // to follow the fourth.
    EXPECT_NEAR(run().BG[0]->transform.position().x - run().BG[3]->transform.position().x, 8.0f,
                1e-4f);
    const float x1 = run().BG[1]->transform.position().x;
    h.seconds(1.0f);
    EXPECT_NEAR(run().BG[1]->transform.position().x, x1 - 4.0f, 1e-3f);
    // Whatever the time, the four tiles stay 8 apart and cover the screen.
    for (float later : {7.3f, 21.1f}) {
        h.seconds(later);
        std::vector<float> xs;
        for (const Ref<Object>& tile : run().BG) xs.push_back(tile->transform.position().x);
        std::sort(xs.begin(), xs.end());
        EXPECT_GE(xs.front(), -12.0f);
        EXPECT_LE(xs.front() - 4.0f, -8.0f) << "the left edge is covered";
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 8.0f, 1e-3f);
    }
}

TEST_F(CrawlingRunner, EveryTwoSecondsAThingComesInOnItsLaneAndCrossesInFourSeconds) {
    untouchable();
    const std::set<std::string> ground{"GroundCoin", "Bricks", "hur", "Roadblock"};
    std::set<std::string> kinds;
    std::set<float> sky_lanes;
    for (int spawn = 1; spawn <= 30; ++spawn) {
        const Object* before = run().Temp.get();
        h.seconds(2.0f);
        Object* thing = run().Temp.get();
        ASSERT_NE(thing, before) << "spawn " << spawn;
        kinds.insert(thing->name);
        const Vec3 at = thing->transform.position();
        EXPECT_GT(at.x, 11.5f);  // it left x 12 this tick or the last
        if (ground.count(thing->name)) {
            EXPECT_EQ(at.y, -2.6f) << thing->name;
        } else {
            sky_lanes.insert(at.y);
        }
        if (thing->child_count() == 1) {
            EXPECT_EQ(thing->child(0)->transform.local_position(), ScrollBackground::kOnlyChildAt);
        }
    }
    EXPECT_EQ(kinds.size(), 7u);
    EXPECT_EQ(sky_lanes, (std::set<float>{-2.6f, 1.0f, 2.0f}));

    // It reaches x -12 four seconds after it left, and is gone there.
    Ref<Object> last = run().Temp;
    h.seconds(3.9f);
    ASSERT_TRUE(last);
    EXPECT_LT(last->transform.position().x, -10.0f);
    h.seconds(0.2f);
    EXPECT_FALSE(last);
}

TEST_F(CrawlingRunner, TheCrossingTimeIsKeptBetweenOneAndAHalfAndFourSeconds) {
    for (float asked : {0.5f, 10.0f}) {
        run().ObjectFallSpeed = asked;
        h.seconds(2.0f);
        EXPECT_EQ(run().ObjectFallSpeed, asked < 1.5f ? 1.5f : 4.0f);
    }
}

TEST_F(CrawlingRunner, EachCoinPaysFiveAndTheStarsLightAtExactlyTwentyThirtyAndForty) {
    h.store().set_int("TotalCoins", 7);
    const int expected_stars[] = {0, 0, 0, 1, 1, 2, 2, 3, 3};
    for (int coin = 1; coin <= 9; ++coin) {
        Ref<Object> c = meet(coin % 2 ? kGroundCoin : kGift);
        EXPECT_FALSE(c) << "coin " << coin << " is picked up";
        EXPECT_EQ(gm().Gift_Score, 5 * coin);
        EXPECT_EQ(stars_lit(), expected_stars[coin - 1]) << "coin " << coin;
    }
    h.tick();
    EXPECT_EQ(total_coins(h.engine()), 7 + 45);
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "52");
    EXPECT_EQ(hearts_lit(), 3);
}

TEST_F(CrawlingRunner, ACoinTakesItsParentAlongAndOneWithoutAParentGoesAlone) {
    Ref<Object> coin = put_on_baby(kGroundCoin);
    Ref<Object> face = coin->child(0)->ref();
    h.tick(2);  // met, then gone at the end of the tick after the contact's end
    EXPECT_FALSE(coin);
    EXPECT_FALSE(face);

    // A lone coin at the top of the scene: only the coin goes, and the scene keeps running.
    Object& lone = h.engine().instantiate(*run().SpawnObjects[kGroundCoin]->child(0), baby_at());
    Ref<Object> alone = lone.ref();
    h.tick(2);
    EXPECT_FALSE(alone);
    EXPECT_EQ(gm().Gift_Score, 10);
    EXPECT_TRUE(h.obj("RunnerController").active_self());
}

TEST_F(CrawlingRunner, EverySecondObstaclePutsOutAHeartAndOnlyTheRockStays) {
    EXPECT_FALSE(meet(kBricks));
    EXPECT_EQ(gm().HurdlesNo, 1);
    EXPECT_EQ(hearts_lit(), 3);
    ASSERT_FALSE(h.audio().played().empty());
    EXPECT_EQ(h.audio().played().back().clip, "sounds/runner_bump");
    EXPECT_EQ(h.device().count("vibrate"), 1);
    EXPECT_EQ(h.obj("Main Camera").get<Animator>()->current_state(), "Shaking");

    Ref<Object> rock = meet(kRock);
    EXPECT_EQ(gm().HurdlesNo, 2);
    EXPECT_EQ(hearts_lit(), 2);
    EXPECT_EQ(alpha(run().Heart1), 0.0f);
    EXPECT_TRUE(rock) << "the rock is not knocked away";

    meet(kBee);
    meet(kBee);
    EXPECT_EQ(hearts_lit(), 1);
    EXPECT_EQ(h.find("FailedPanel"), nullptr);
}

TEST_F(CrawlingRunner, TheSixthHitWithoutACoinEndsTheRunWithTheFailurePanel) {
    h.seconds(2.1f);
    Ref<Object> on_its_way = run().Temp;
    ASSERT_TRUE(on_its_way);
    for (int hit = 1; hit <= 6; ++hit) meet(kBricks);
    EXPECT_EQ(hearts_lit(), 0);
    EXPECT_TRUE(h.obj("FailedPanel").active_self());
    EXPECT_EQ(h.find("LevelPass"), nullptr);
    EXPECT_EQ(h.find("Baby"), nullptr);
    EXPECT_EQ(run().canvas->get<Canvas>()->sorting_order, 22);
    EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"ShowInterstitial", "BabyCrawling Failed"}));

    // Spawning has stopped; what was on its way goes on.
    const float x = on_its_way->transform.position().x;
    h.seconds(2.0f);
    EXPECT_EQ(run().Temp.get(), on_its_way.get());
    EXPECT_LT(on_its_way->transform.position().x, x - 10.0f);
}

TEST_F(CrawlingRunner, TheSixthHitAfterACoinEndsTheRunWithTheSuccessPanelAndKeepsTheCoins) {
    meet(kGroundCoin);
    meet(kGift);
    for (int hit = 1; hit <= 6; ++hit) meet(kRock);
    EXPECT_TRUE(h.obj("LevelPass").active_self());
    EXPECT_EQ(h.find("FailedPanel"), nullptr);
    EXPECT_EQ(h.obj("GiftText").get<Text>()->text, "10");
    EXPECT_EQ(total_coins(h.engine()), 10);
    EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"ShowInterstitial", "BabyCrawling Complete"}));
    EXPECT_TRUE(celebration_playing(h.engine())) << "an ad would cover the won run";
    EXPECT_FALSE(run().Baby->active_self());
}

TEST_F(CrawlingRunner, AJumpLiftsTheBabyOffItsCarrierAndLandsItBackThere) {
    const float rest = baby_at().y;
    h.tap("Jump");
    EXPECT_EQ(h.find("JumpArrow"), nullptr);
    h.seconds(0.9f);
    EXPECT_GT(baby_at().y - rest, 3.0f);  // up past the high lane's coins
    h.seconds(1.2f);
    EXPECT_NEAR(baby_at().y, rest, 1e-3f);
    EXPECT_EQ(run().Baby->get<RigidBody>()->velocity.y, 0.0f);
}

TEST_F(CrawlingRunner, LeftAndRightShiftTheCarrierWithTheBabyOnIt) {
    const float baby_x = baby_at().x;
    h.tap("Right");
    h.seconds(0.25f);
    EXPECT_EQ(run().Car->transform.local_position().x, 0.7f);
    EXPECT_NEAR(baby_at().x, baby_x + 0.7f, 1e-4f);
    h.tap("Left");
    h.seconds(0.25f);
    EXPECT_EQ(run().Car->transform.local_position().x, -0.7f);
}

TEST_F(CrawlingRunner, PauseHoldsEverythingWhereItIsAndTheSecondPressLetsItRunOn) {
    h.seconds(1.9f);
    h.tap("Jump");
    h.seconds(0.3f);  // a thing has come, the baby is in the air
    Object* thing = run().Temp.get();
    ASSERT_NE(thing, nullptr);
    h.tap("Pause");
    EXPECT_EQ(h.engine().time().time_scale(), 0.0f);
    EXPECT_EQ(run().PauseNumber, 1);
    EXPECT_TRUE(h.obj("PausedShade").active_self());
    const Vec3 thing_at = thing->transform.position(), tile_at = run().BG[1]->transform.position();
    const float baby_y = baby_at().y, crawl = h.obj("Baby").get<Animator>()->state_time();
    h.seconds(5.0f);
    EXPECT_EQ(run().Temp.get(), thing) << "no spawn while paused";
    EXPECT_EQ(thing->transform.position(), thing_at);
    EXPECT_EQ(run().BG[1]->transform.position(), tile_at);
    EXPECT_EQ(baby_at().y, baby_y);
    EXPECT_EQ(h.obj("Baby").get<Animator>()->state_time(), crawl);

    h.tap("Pause");
    EXPECT_EQ(h.engine().time().time_scale(), 1.0f);
    EXPECT_EQ(run().PauseNumber, 0);
    EXPECT_EQ(h.find("PausedShade"), nullptr);
    h.tick();
    EXPECT_LT(thing->transform.position().x, thing_at.x);
    EXPECT_NE(baby_at().y, baby_y) << "the jump goes on";
    // The spawner's wait goes on from where it stood: the next thing 2 s after the last, not
    // 2 s after the second press.
    h.seconds(1.5f);
    EXPECT_EQ(run().Temp.get(), thing);
    h.seconds(0.3f);
    EXPECT_NE(run().Temp.get(), thing);
}

TEST_F(CrawlingRunner, EveryWayOutStartsTheNextSceneAtTimeScaleOne) {
    h.tap("Pause");
    h.tap("Home");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    EXPECT_EQ(h.engine().time().time_scale(), 1.0f);
    EXPECT_EQ(h.ads().calls().back(), (RecordedCall{"HideBanner", ""}));

    h.open("BabyCrawlingMiniGame");
    h.tick();
    for (int hit = 1; hit <= 6; ++hit) meet(kBricks);
    run().PauseButton();  // the panel lies over the button now
    h.tap("FailedPanelReplay");
    h.tick();
    EXPECT_EQ(h.scene_name(), "BabyCrawlingMiniGame");
    EXPECT_EQ(h.engine().time().time_scale(), 1.0f);
    EXPECT_EQ(gm().HurdlesNo, 0);
    EXPECT_EQ(hearts_lit(), 3);

    // Any other load (the back key, the demo) does the same.
    h.tap("Pause");
    h.engine().scenes().load("SelectionScene");
    h.tick();
    EXPECT_EQ(h.engine().time().time_scale(), 1.0f);
}

TEST_F(CrawlingRunner, TheBirdFliesOutInNineSecondsAndBackMirroredInFive) {
    Object& bird = h.obj("Bird");
    constexpr float kNear = 160.0f;  // canvas units: a quarter second of flight
    h.seconds(8.9f);
    EXPECT_EQ(bird.transform.local_scale().x, 1.0f);
    h.seconds(0.2f);
    EXPECT_EQ(bird.transform.local_scale().x, -1.0f);
    EXPECT_NEAR(bird.transform.local_position().x, ScrollBackground::kBirdFar.x, kNear);
    h.seconds(4.8f);
    EXPECT_EQ(bird.transform.local_scale().x, -1.0f);
    h.seconds(0.2f);
    EXPECT_EQ(bird.transform.local_scale().x, 1.0f);
    EXPECT_NEAR(bird.transform.local_position().x, ScrollBackground::kBirdBack.x, kNear);
    EXPECT_EQ(bird.transform.local_position().y, 163.0f);
}

}  // namespace
}  // namespace nestling
