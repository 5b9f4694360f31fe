// Behaviour lifecycle: awake, enable, start once, disable, destroy, and adding at run time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct Counts : Behaviour {
    int awake_n = 0, enable_n = 0, start_n = 0, update_n = 0, disable_n = 0, destroy_n = 0;
    void awake() override { ++awake_n; }
    void on_enable() override { ++enable_n; }
    void start() override { ++start_n; }
    void update() override { ++update_n; }
    void on_disable() override { ++disable_n; }
    void on_destroy() override { ++destroy_n; }
};

struct Fixture : ::testing::Test {
    testing::Harness h;
    Counts* c = nullptr;
    Object* board = nullptr;
    void SetUp() override {
        h.add_scene("S", [this](Scene& s) {
            board = &s.create("board");
            c = &board->add<Counts>();
            board->set_active(false);
        });
        h.open("S");
    }
};

TEST_F(Fixture, StartRunsOnceOnFirstActivation) {
    h.tick(3);
    EXPECT_EQ(c->awake_n, 0);  // inactive from the start: not even awake
    board->set_active(true);
    EXPECT_EQ(c->awake_n, 1);
    EXPECT_EQ(c->enable_n, 1);
    EXPECT_EQ(c->start_n, 0);  // on the next tick
    h.tick();
    EXPECT_EQ(c->start_n, 1);
    EXPECT_EQ(c->update_n, 1);
    board->set_active(false);
    board->set_active(true);  // switched on a second time: enabled again, not started again
    h.tick(2);
    EXPECT_EQ(c->awake_n, 1);
    EXPECT_EQ(c->enable_n, 2);
    EXPECT_EQ(c->disable_n, 1);
    EXPECT_EQ(c->start_n, 1);
    EXPECT_EQ(c->update_n, 3);
}

TEST_F(Fixture, DisabledBehaviourAndInactiveParentDoNotUpdate) {
    board->set_active(true);
    h.tick();
    c->set_enabled(false);
    EXPECT_EQ(c->disable_n, 1);
    h.tick(2);
    EXPECT_EQ(c->update_n, 1);
    c->set_enabled(true);
    Object& parent = h.engine().scenes().active()->create("parent");
    board->set_parent(&parent);
    parent.set_active(false);  // hiding an ancestor disables it too
    EXPECT_EQ(c->disable_n, 2);
    EXPECT_FALSE(board->active_in_hierarchy());
    h.tick();
    EXPECT_EQ(c->update_n, 1);
}

TEST_F(Fixture, AddedAtRunTimeStartsOnTheNextTick) {
    board->set_active(true);
    h.tick();
    struct Late : Behaviour {};
    Late& late = board->add<Late>();
    EXPECT_FALSE(late.started());
    h.tick();
    EXPECT_TRUE(late.started());
}

// Starts go in order of attaching, as one pass over every behaviour would take them: what a
// start() wakes starts in the same pass when it was attached later, else on the next tick.
TEST(StartOrder, FollowsAttachingAndWhatAStartWakes) {
    testing::Harness h;
    std::vector<std::string> started;
    struct Logs : Behaviour {
        std::vector<std::string>* log;
        std::function<void()> then;
        explicit Logs(std::vector<std::string>* l) : log(l) {}
        void start() override {
            log->push_back(object().name);
            if (then) then();
        }
    };
    Object *early = nullptr, *waker = nullptr, *late = nullptr, *lazy = nullptr;
    h.add_scene("S", [&](Scene& s) {
        int n = 0;
        for (Object** o : {&early, &waker, &late, &lazy}) {  // attached in this order
            *o = &s.create(std::to_string(++n));
            (*o)->add<Logs>(&started);
        }
        early->set_active(false);
        late->set_active(false);
        lazy->set_active(false);
        waker->get<Logs>()->then = [&] {
            late->set_active(true);   // woken first, attached after the waker: this pass
            early->set_active(true);  // attached before the waker: the next tick
        };
    });
    h.open("S");
    h.tick();
    EXPECT_EQ(started, (std::vector<std::string>{"2", "3"}));
    // Woken, then put away before its first tick: it starts once it is back.
    lazy->set_active(true);
    lazy->set_active(false);
    h.tick();
    EXPECT_EQ(started, (std::vector<std::string>{"2", "3", "1"}));
    h.tick();
    lazy->set_active(true);
    h.tick();
    EXPECT_EQ(started, (std::vector<std::string>{"2", "3", "1", "4"}));
}

// Behaviours without an update of their own leave the update list; those around them, and
// those added while it is walked, go on updating.
TEST(Updates, OnlyBehavioursThatUpdateAreCalledAndNoneIsLost) {
    testing::Harness h;
    struct Quiet : Behaviour {};
    struct Ticks : Behaviour {
        int n = 0;
        std::function<void()> first;
        void update() override {
            if (++n == 1 && first) first();
        }
    };
    Ticks *a = nullptr, *b = nullptr, *added = nullptr;
    h.add_scene("S", [&](Scene& s) {
        Object& o = s.create("o");
        o.add<Quiet>();
        a = &o.add<Ticks>();
        o.add<Quiet>();
        b = &o.add<Ticks>();
        o.add<Quiet>();
        a->first = [&] { added = &s.create("late").add<Ticks>(); };
    });
    h.open("S");
    h.tick(3);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(a->n, 3);
    EXPECT_EQ(b->n, 3);
    EXPECT_EQ(added->n, 2);  // started on the tick after it was added
}

TEST_F(Fixture, UnloadDisablesAndDestroys) {
    board->set_active(true);
    h.tick();
    Ref<Component> ref = c->ref<Component>();
    int disables = 0, destroys = 0;
    struct Spy : Behaviour {
        int* d;
        int* x;
        Spy(int* a, int* b) : d(a), x(b) {}
        void on_disable() override { ++*d; }
        void on_destroy() override { ++*x; }
    };
    board->add<Spy>(&disables, &destroys);
    h.add_scene("Other", [](Scene&) {});
    h.open("Other");
    EXPECT_EQ(disables, 1);
    EXPECT_EQ(destroys, 1);
    EXPECT_FALSE(ref);  // weak handles read as empty once the owner is gone
}

TEST_F(Fixture, EverySceneStartsAtTimeScaleOne) {
    h.add_scene("Other", [](Scene&) {});
    h.engine().time().set_time_scale(0.0f);  // a paused game left by any way
    h.engine().scenes().load("Other");
    EXPECT_EQ(h.engine().time().time_scale(), 0.0f);  // until the load takes effect
    h.tick();
    EXPECT_EQ(h.engine().time().time_scale(), 1.0f);
    h.engine().time().set_time_scale(0.0f);
    h.engine().scenes().reload();
    h.tick();
    EXPECT_EQ(h.engine().time().time_scale(), 1.0f);
}

}  // namespace
}  // namespace nestling
