// Lookup, deferred destroy, copying subtrees and persistent objects.
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Checks how objects are found, destroyed, copied and replaced by scene loads. This behaviour
// holds one reference and passes it to the object map in remap, which lets the copy test see
// whether a reference follows the copied subtree or stays put. Scenes are registered as builder
// functions and opened through the harness, and much of what the tests ask for takes effect only
// when a tick has run.
struct Pointer : Cloneable<Pointer, Behaviour> {
    Ref<Object> target;
    void remap(const ObjectMap& m) override { m.remap(target); }
};

TEST(Objects, LookupCoversSceneAndPersistentActiveOnly) {
    testing::Harness h;
    Object& keeper = h.engine().create_persistent("GameManager");
    keeper.tag = "Keeper";
    h.add_scene("S", [](Scene& s) {
        Object& a = s.create("Arrow1");
        a.tag = "Soap";
        s.create("hidden", &a).set_active(false);
        s.create("Arrow2", &a).tag = "Soap";
    });
    h.open("S");
    EXPECT_EQ(h.engine().try_find("GameManager"), &keeper);
    EXPECT_EQ(h.engine().find_with_tag("Keeper"), &keeper);
    // Arrow1 and its child Arrow2 share the tag, so the search has to go below the top level.
    EXPECT_EQ(h.engine().find_all_with_tag("Soap").size(), 2u);
    EXPECT_EQ(h.engine().try_find("hidden"), nullptr);
    EXPECT_EQ(h.engine().try_find("arrow1"), nullptr);  // exact, case-sensitive
    // find reports a missing name as a content error, while try_find above returns null without
    // one.
    h.expect_content_error("no active object named \"nothing\"");
    EXPECT_EQ(h.engine().find("nothing"), nullptr);
    EXPECT_TRUE(h.logged("content error: no active object named \"nothing\""));
    h.add_scene("T", [](Scene&) {});
    h.open("T");
    EXPECT_EQ(h.engine().try_find("GameManager"), &keeper);  // survives the load
    EXPECT_EQ(h.engine().try_find("Arrow1"), nullptr);
}

TEST(Objects, DestroyIsDeferredToTheEndOfTheTick) {
    testing::Harness h;
    struct SelfDestroy : Behaviour {
        // Points at a variable of the test, because the behaviour is gone by the time the result
        // is read.
        bool* ran_after;
        explicit SelfDestroy(bool* r) : ran_after(r) {}
        void update() override {
            object().destroy();
            *ran_after = object().name == "note" && engine().try_find("note");  // still there
        }
    };
    bool ran_after = false;
    h.add_scene("S", [&](Scene& s) { s.create("note").add<SelfDestroy>(&ran_after); });
    h.open("S");
    // Taken before the tick: the reference must read as empty afterwards, without touching the
    // destroyed object.
    Ref<Object> ref = h.obj("note").ref();
    h.tick();
    EXPECT_TRUE(ran_after);
    EXPECT_FALSE(ref);
    EXPECT_EQ(h.find("note"), nullptr);
}

TEST(Objects, CopyRemapsReferencesInsideTheSubtree) {
    testing::Harness h;
    Object* outside = nullptr;
    h.add_scene("S", [&](Scene& s) {
        Object& note = s.create("money");
        note.transform.set_local_rotation(45);
        Object& tap = s.create("cashcollect", &note);
        outside = &s.create("wallet");
        // One reference points inside the copied subtree and one outside it, since the two are
        // treated differently.
        auto& p = note.add<Pointer>();
        p.target = tap.ref();
        auto& q = tap.add<Pointer>();
        q.target = outside->ref();
    });
    h.open("S");
    Object& original = h.obj("money");
    Object& copy = h.engine().instantiate(original, {2, 3, 0});
    copy.name = "money1";
    EXPECT_EQ(copy.transform.position(), (Vec3{2, 3, 0}));
    // The original is turned by 45 degrees; a copy made at a given position starts unrotated
    // instead.
    EXPECT_EQ(copy.transform.rotation(), 0.0f);
    ASSERT_EQ(copy.child_count(), 1u);
    EXPECT_EQ(copy.get<Pointer>()->target.get(), copy.child(0));      // inside: to the copy
    EXPECT_EQ(copy.child(0)->get<Pointer>()->target.get(), outside);  // outside: kept
    // Remapping must touch the copy alone, so the original still points at its own child.
    EXPECT_EQ(original.get<Pointer>()->target.get(), original.child(0));
    h.tick();
    EXPECT_TRUE(copy.get<Pointer>()->started());
}

TEST(Scenes, BuildListAsyncLoadAndReload) {
    testing::Harness h;
    auto& sm = h.engine().scenes();
    int builds = 0;
    // Build positions follow the order of adding, from 0: Splash 0, Loading 1, SelectionScene 2.
    sm.add_to_build("Splash", [](Scene&) {});
    sm.add_to_build("Loading", [](Scene&) {});
    sm.add_to_build("SelectionScene", [&](Scene& s) {
        ++builds;
        s.create("hub");
    });
    EXPECT_EQ(sm.index_of("SelectionScene"), 2);
    EXPECT_EQ(sm.name_at(1), "Loading");
    ASSERT_TRUE(sm.load(1));
    h.tick();
    EXPECT_EQ(h.scene_name(), "Loading");

    auto job = sm.load_async("SelectionScene");
    ASSERT_TRUE(job);
    EXPECT_EQ(job->progress(), 0.0f);
    // The scene is built during these ticks but waits at 0.9 until activation is allowed, and the
    // old scene stays active meanwhile.
    h.tick(3);
    EXPECT_EQ(job->progress(), 0.9f);  // built, held
    EXPECT_EQ(h.scene_name(), "Loading");
    EXPECT_EQ(h.find("hub"), nullptr);  // not live while held
    job->allow_scene_activation = true;
    h.tick();
    EXPECT_TRUE(job->is_done());
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    EXPECT_EQ(h.engine().scenes().active()->build_index(), 2);
    sm.reload();
    h.tick();
    // One build for the asynchronous load and one for the reload: activating the held scene does
    // not run its builder again.
    EXPECT_EQ(builds, 2);

    h.expect_content_error("no scene named \"Nowhere\"");
    h.expect_content_error("no scene at build position 7");
    // Positions run from 0 to 2, so 7 is out of range. A refused load returns false and leaves the
    // current scene in place after the next tick.
    EXPECT_FALSE(sm.load("Nowhere"));
    EXPECT_FALSE(sm.load(7));
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

}  // namespace
}  // namespace nestling
