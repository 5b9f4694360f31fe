// The fading way to iron: the iron's plate fades a crumpled overlay step by step, buzzing while
// it touches, and ends the cloth once the overlay is gone; its count runs on across clothes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "scenes/housework/ironing_dress_coll.h"
#include "scenes/housework/ironing_scene.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct Fading : ::testing::Test {
    testing::Harness h;
    std::vector<std::string> steps;

    void SetUp() override {
        h.engine().on_step_finished([this](const std::string& s) { steps.push_back(s); });
        h.add_scene("Board", [](Scene& s) {
            s.create("IronController").add<IronScene>();
            Object& bar = s.create("Bar");
            bar.add<Image>();
            Object& plate = s.create("DressColl");
            plate.add<BoxCollider2D>(Vec2{1, 1}).is_trigger = true;
            plate.add<DressColl>().Bar = bar.get<Image>()->ref<Image>();
            for (const char* name : {"Crumples1", "Crumples2"}) {
                Object& overlay = s.create(name);
                overlay.tag = "suit";
                overlay.add<Image>().color = {1, 1, 1, 1};
                overlay.add<BoxCollider2D>(Vec2{1, 1});
                overlay.transform.set_position({20, 0, 0});  // off the plate
            }
        });
        h.open("Board");
        h.tick();
    }
    float alpha(const std::string& overlay) { return h.obj(overlay).get<Image>()->color.a; }
    int done() {
        return static_cast<int>(std::count(steps.begin(), steps.end(), "cloth 1 ironed"));
    }
    DressColl& plate() { return *h.obj("DressColl").get<DressColl>(); }
};

TEST_F(Fading, TheOverlayFadesAStepAtATimeAndTheClothEndsOnceItIsGone) {
    h.obj("Crumples1").transform.set_position({0, 0, 0});
    h.tick(50);  // the first contact and 49 steps more
    EXPECT_NEAR(alpha("Crumples1"), 0.5f, 1e-4f);
    EXPECT_NEAR(plate().count, 0.5f, 1e-4f);
    EXPECT_NEAR(h.obj("Bar").get<Image>()->fill_amount(), 0.5f, 1e-4f);
    EXPECT_EQ(h.device().count("vibrate"), 4);  // every 0.2 s of contact
    EXPECT_EQ(done(), 0);
    h.tick(60);
    EXPECT_LT(alpha("Crumples1"), 0.0f);
    EXPECT_EQ(done(), 1);
    EXPECT_FALSE(h.obj("Crumples1").get<Collider>()->enabled());
    EXPECT_TRUE(h.logged("DressDone"));
    const int buzzes = h.device().count("vibrate");
    h.seconds(1.0f);
    EXPECT_EQ(h.device().count("vibrate"), buzzes);  // the buzzing ended with the cloth
    // The next overlay's fading counts on from there; the bar shows full.
    const float before = plate().count;
    h.obj("Crumples2").transform.set_position({0, 0, 0});
    h.tick(10);
    EXPECT_NEAR(plate().count, before + 0.1f, 1e-4f);
    EXPECT_EQ(h.obj("Bar").get<Image>()->fill_amount(), 1.0f);
}

TEST_F(Fading, AnythingButATaggedOverlayIsLeftAlone) {
    Object& other = h.obj("Crumples1");
    other.tag = "Untagged";
    other.transform.set_position({0, 0, 0});
    h.tick(20);
    EXPECT_EQ(alpha("Crumples1"), 1.0f);
    EXPECT_EQ(h.device().count("vibrate"), 0);
}

}  // namespace
}  // namespace nestling
