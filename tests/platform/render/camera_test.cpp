// Which camera is the main one: the first active object tagged "MainCamera" whose camera is
// enabled, over the active scene and then the persistent objects; never one of a scene that is
// still being built in the background.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"

namespace nestling {
namespace {

Camera& camera(Object& o) {
    o.tag = "MainCamera";
    return o.add<Camera>();
}

TEST(MainCamera, IsTheFirstQualifyingOneAndFollowsEveryChange) {
    Engine e;
    e.scenes().add_to_build("Room", [](Scene& s) {
        camera(s.create("Early")).half_height = 1.0f;
        camera(s.create("Late")).half_height = 2.0f;
        s.create("Untagged").add<Camera>().half_height = 3.0f;
    });
    e.scenes().add_to_build("Next",
                            [](Scene& s) { camera(s.create("NextCam")).half_height = 4.0f; });
    e.scenes().load("Room");
    e.tick();
    auto main_height = [&] {
        const Camera* c = main_camera(e);
        return c ? c->half_height : 0.0f;
    };
    EXPECT_EQ(main_height(), 1.0f);
    Object& early = *e.try_find("Early");
    early.set_active(false);
    EXPECT_EQ(main_height(), 2.0f);
    early.set_active(true);
    early.get<Camera>()->set_enabled(false);
    EXPECT_EQ(main_height(), 2.0f);
    e.try_find("Late")->tag = "Untagged";
    EXPECT_EQ(main_height(), 0.0f);
    Object& held = e.create_persistent("Persistent");
    camera(held).half_height = 5.0f;
    EXPECT_EQ(main_height(), 5.0f);
    held.destroy();
    e.tick();
    EXPECT_EQ(main_height(), 0.0f);

    // A scene built in the background does not count until it is active.
    auto next = e.scenes().load_async("Next");
    for (int i = 0; i < 3; ++i) e.tick();
    ASSERT_NE(e.scenes().held(), nullptr);
    EXPECT_EQ(main_height(), 0.0f);
    next->allow_scene_activation = true;
    e.tick();
    EXPECT_EQ(main_height(), 4.0f);
}

// Quitting while the loading screen holds the next scene: the held scene's camera leaves the
// engine's list as the engine goes, after the list's own end would be too late.
TEST(MainCamera, AnEngineGoesWithAHeldSceneStillWaiting) {
    auto e = std::make_unique<Engine>();
    e->scenes().add_to_build("Here", [](Scene& s) { camera(s.create("Cam")); });
    e->scenes().add_to_build("Next", [](Scene& s) { camera(s.create("NextCam")); });
    e->scenes().load("Here");
    e->tick();
    auto next = e->scenes().load_async("Next");
    for (int i = 0; i < 3; ++i) e->tick();
    ASSERT_NE(e->scenes().held(), nullptr);
    e.reset();  // ends without a crash or, under the sanitizers, a use after free
    SUCCEED();
}

}  // namespace
}  // namespace nestling
