// Routines that await tweens and other routines: where they go on, and that they end with their
// owner like every other sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/tween/tweens.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Moves its object there and back, twice over: once as nested completion callbacks, once as a
// routine that awaits each tween. Both log what they do with the tick it happens on.
struct Mover : Behaviour {
    std::vector<std::string>* log = nullptr;
    void note(const std::string& what) {
        log->push_back(what + " @" + std::to_string(engine().time().tick_count()));
    }
    void update() override {
        if (object().name == "callbacks") note("update");
    }
    void by_callbacks() {
        Tweens& tw = engine().tweens();
        tw.move(object(), {1, 0, 0}, 0.25f).on_complete([this, &tw] {
            note("there");
            tw.move(object(), {0, 0, 0}, 0.1f).delay(0.05f).on_complete([this] { note("back"); });
        });
    }
    Routine by_awaiting() {
        Tweens& tw = engine().tweens();
        co_await tw.move(object(), {1, 0, 0}, 0.25f);
        note("there");
        co_await tw.move(object(), {0, 0, 0}, 0.1f).delay(0.05f);
        note("back");
    }
};

struct Awaiting : ::testing::Test {
    testing::Harness h;
    std::vector<std::string> log;
    Mover* add(Scene& s, const char* name) {
        Mover& m = s.create(name).add<Mover>();
        m.log = &log;
        return &m;
    }
};

TEST_F(Awaiting, ARoutineAwaitingATweenGoesOnWhereItsCallbackWould) {
    Mover *calls = nullptr, *awaits = nullptr;
    h.add_scene("S", [&](Scene& s) {
        calls = add(s, "callbacks");
        awaits = add(s, "awaiting");
    });
    h.open("S");
    h.tick();
    calls->by_callbacks();
    awaits->start_routine(awaits->by_awaiting());
    for (int i = 0; i < 30; ++i) {
        h.tick();
        // The same positions tick by tick: the second tween starts in the same phase, with the
        // same time left over.
        ASSERT_EQ(h.obj("callbacks").transform.position(), h.obj("awaiting").transform.position())
            << i;
    }
    // Each step in the very tick of its callback twin, after that tick's updates.
    std::vector<std::size_t> steps;
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].rfind("update", 0) != 0) steps.push_back(i);
    ASSERT_EQ(steps.size(), 4u);
    for (std::size_t k : {0u, 2u}) {
        const std::string& step = log[steps[k]];
        EXPECT_EQ(log[steps[k + 1]], step);
        EXPECT_EQ(log[steps[k] - 1], "update" + step.substr(step.find(' ')));
    }
}

TEST_F(Awaiting, ARoutineAwaitsAnotherUnderTheSameOwner) {
    struct Caller : Behaviour {
        std::vector<std::string> done;
        Routine inner(float s) {
            co_await wait(s);
            done.push_back("inner " + std::to_string(engine().time().tick_count()));
        }
        Routine at_once() {
            done.push_back("at once");
            co_return;
        }
        Routine outer() {
            co_await inner(0.1f);
            done.push_back("after inner " + std::to_string(engine().time().tick_count()));
            co_await at_once();
            done.push_back("after at once " + std::to_string(engine().time().tick_count()));
        }
    };
    Caller* c = nullptr;
    h.add_scene("S", [&](Scene& s) { c = &s.create("c").add<Caller>(); });
    h.open("S");
    h.tick();
    const std::string t = std::to_string(h.engine().time().tick_count() + 6);
    c->start_routine(c->outer());
    h.tick(8);
    EXPECT_EQ(c->done, (std::vector<std::string>{"inner " + t, "after inner " + t, "at once",
                                                 "after at once " + t}));
    EXPECT_EQ(h.engine().scheduler().pending(), 0u);
}

// A routine awaiting a tween of another object, or a routine awaiting another, never goes on
// once its owner has stopped it or gone, even when the tween still completes.
TEST_F(Awaiting, EndsWithItsOwnerWhateverItAwaits) {
    struct Waiter : Behaviour {
        int resumed = 0;
        Routine on_tween(Object& other) {
            co_await engine().tweens().move(other, {2, 0, 0}, 0.2f);
            ++resumed;
        }
        Routine inner() {
            co_await wait(0.2f);
            ++resumed;
        }
        Routine on_routine() {
            co_await inner();
            ++resumed;
        }
    };
    for (const char* how : {"stop all", "deactivate", "destroy behaviour", "destroy object"}) {
        for (bool tween : {true, false}) {
            SCOPED_TRACE(std::string(how) + (tween ? ", on a tween" : ", on a routine"));
            Waiter* w = nullptr;
            h.add_scene("S", [&](Scene& s) {
                s.create("other");
                w = &s.create("waiter").add<Waiter>();
            });
            h.open("S");
            h.tick();
            w->start_routine(tween ? w->on_tween(h.obj("other")) : w->on_routine());
            h.tick();
            const std::string way = how;
            Ref<Component> alive = w->ref<Component>();
            if (way == "stop all") w->stop_all_routines();
            if (way == "deactivate") w->object().set_active(false);
            if (way == "destroy behaviour") w->destroy();
            if (way == "destroy object") w->object().destroy();
            h.seconds(0.5f);
            if (tween) {
                EXPECT_EQ(h.obj("other").transform.position(), (Vec3{2, 0, 0}));
            }
            if (Waiter* still = static_cast<Waiter*>(alive.get())) {
                EXPECT_EQ(still->resumed, 0);
            }
            EXPECT_EQ(h.engine().scheduler().pending(), 0u);
        }
    }
}

}  // namespace
}  // namespace nestling
