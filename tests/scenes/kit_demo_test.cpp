// The kit demo, played by gestures: a tool and its trigger patches, a snap item, the board.
#include <gtest/gtest.h>

#include <initializer_list>

#include "content/showcase/kit_demo_content.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/showcase/kit_demo.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct KitDemoScene : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        h.add_scene("KitDemo", kit_demo_content);
        h.add_scene("SelectionScene", [](Scene&) {});
        h.open("KitDemo");
        h.tick();
    }
    KitDemo& demo() { return *h.obj("KitDemoController").get<KitDemo>(); }
    // Presses the named item at its centre, carries it through world waypoints (a few motions
    // per leg) and lets go.
    void carry(const std::string& name, std::initializer_list<Vec2> waypoints) {
        h.carry_world(h.obj(name).transform.position().xy(), waypoints, 4);
    }
    int enabled_mud() {
        int n = 0;
        for (Object* o : h.engine().find_all_with_tag("Dirt")) n += o->get<Collider>()->enabled();
        return n;
    }
};

// Wiping round the left edge to the top-left patch, off it and onto it again.
TEST_F(KitDemoScene, ATriggerPatchCountsOnce) {
    carry("Sponge", {{-7.4f, -2.5f}, {-7.4f, 2.2f}, {-5.9f, 2.2f}, {-7.4f, 2.2f}, {-5.9f, 2.2f}});
    EXPECT_EQ(demo().Mudcounter, 1);
    EXPECT_EQ(enabled_mud(), 2);
    EXPECT_EQ(h.audio().play_count("sounds/splash"), 1);
    EXPECT_EQ(h.device().calls(), (std::vector<RecordedCall>{{"vibrate_ms", "30"}}));
    EXPECT_EQ(h.obj("Sponge").transform.position(), (Vec3{-4.75f, -2.5f, 0}));  // home again
}

TEST_F(KitDemoScene, TheLastPatchEndsTheSpongeStepEvenWhileHeld) {
    h.press(h.screen_of("Sponge"));
    for (Vec2 to : {Vec2{-5.9f, 2.2f}, Vec2{-4.6f, 1.0f}, Vec2{-3.4f, 2.3f}})
        h.move(h.screen_of_world(to));
    EXPECT_EQ(demo().Mudcounter, KitDemo::kMudPatches);
    h.release();
    EXPECT_EQ(h.obj("Sponge").get<SpongeDrag>(), nullptr);
    EXPECT_EQ(h.obj("Sponge").get<Collider>(), nullptr);
    h.seconds(0.6f);
    EXPECT_EQ(h.obj("Sponge").transform.position(), (Vec3{-4.75f, -2.5f, 0}));
    EXPECT_EQ(h.obj("SpongeHint").get<SpriteRenderer>()->color.a, 0.0f);
}

TEST_F(KitDemoScene, TheAppleSnapsOntoThePlate) {
    carry("Apple", {{0, 1.3f}});
    EXPECT_EQ(h.find("Apple"), nullptr);
    EXPECT_EQ(h.obj("Applea").get<SpriteRenderer>()->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(h.obj("AppleHint").get<SpriteRenderer>()->color.a, 0.0f);
}

TEST_F(KitDemoScene, NextOpensTheBoardWhoseNextLeaves) {
    h.tap("Next");
    h.seconds(0.6f);
    h.tap("Coin3");
    EXPECT_EQ(h.store().get_int("TotalCoins"), 4);
    h.tap("Next");  // the scene's own Next lies under the board now
    EXPECT_EQ(h.scene_name(), "KitDemo");
    h.tap("BoardNext");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

}  // namespace
}  // namespace nestling
