// The order of one tick, which the game's step counts rely on.
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "support/harness.h"

namespace nestling {
namespace {

struct Recorder : Behaviour {
    std::vector<std::string>* out;
    explicit Recorder(std::vector<std::string>* o) : out(o) {}
    void awake() override { out->push_back("awake"); }
    void on_enable() override { out->push_back("enable"); }
    void start() override {
        out->push_back("start");
        start_routine(seq());
        invoke_after(0.0f, [this] { out->push_back("invoke"); });
    }
    void update() override { out->push_back("update"); }
    void on_disable() override { out->push_back("disable"); }
    void on_destroy() override { out->push_back("destroy"); }
    Routine seq() {
        co_await next_tick();
        out->push_back("routine");
    }
};

TEST(TickOrder, StartThenUpdateThenSequencesThenDestroy) {
    testing::Harness h;
    std::vector<std::string> log;
    h.add_scene("A", [&](Scene& s) { s.create("r").add<Recorder>(&log); });
    h.open("A");
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));  // live at the end of the tick
    log.clear();
    h.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update"}));
    log.clear();
    h.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "routine", "invoke"}));
    log.clear();
    h.obj("r").destroy();
    EXPECT_TRUE(log.empty());  // deferred to the end of the tick
    h.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "disable", "destroy"}));
}

TEST(TickOrder, SceneLoadIsDeferredAndTheHandlerGoesOn) {
    testing::Harness h;
    std::vector<std::string> seen;
    struct Loader : Behaviour {
        std::vector<std::string>* seen;
        explicit Loader(std::vector<std::string>* s) : seen(s) {}
        void update() override {
            engine().scenes().load("B");
            seen->push_back("after load in " + engine().scenes().active_name());
        }
    };
    h.add_scene("A", [&](Scene& s) { s.create("l").add<Loader>(&seen); });
    h.add_scene("B", [](Scene& s) { s.create("b"); });
    h.open("A");
    h.tick();  // start + update asks for B
    EXPECT_EQ(seen, (std::vector<std::string>{"after load in A"}));
    EXPECT_EQ(h.scene_name(), "B");
    EXPECT_NE(h.find("b"), nullptr);
    EXPECT_EQ(h.find("l"), nullptr);
}

TEST(Floats, ArithmeticIs32Bit) {
    // A fade that takes 0.09 twelve times from 1.0 must end where a float ends, not a double.
    float a = 1.0f;
    for (int i = 0; i < 12; ++i) a -= 0.09f;
    double d = 1.0;
    for (int i = 0; i < 12; ++i) d -= 0.09;
    EXPECT_EQ(a, -0x1.47ae48p-4f);  // -0.0800001919
    EXPECT_LT(a, -0.08f);           // a float fade passes -0.08 ...
    EXPECT_GT(d, -0.08);            // ... where a double one stops short
}

}  // namespace
}  // namespace nestling
