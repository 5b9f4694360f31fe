// The players of the hospital checkup and the delivery, each from its scene's start to its way
// out, and the two in a row as the demo meets them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autoplay/demo.h"
#include "content/registry.h"
#include "platform/core/scene.h"
#include "support/harness.h"

namespace nestling {
namespace {

using autoplay::Demo;

struct Visits {
    std::vector<std::string> scenes;  // every activation, in order
    std::vector<std::string> said;
    Demo::State state;
};

// The game's players from `start` until `scenes` scenes have become active (or the demo ends).
Visits play_from(testing::Harness& h, const std::string& start, std::size_t scenes) {
    Visits run;
    auto seen = std::make_shared<std::vector<std::string>>();
    h.engine().scenes().on_scene_active([seen](const Scene& s) { seen->push_back(s.name()); });
    Demo demo(h.engine(), autoplay::game_players(),
              {.say = [&run](const std::string& line) { run.said.push_back(line); }});
    EXPECT_TRUE(h.engine().scenes().load(start));
    for (int t = 0; t < 60 * 120 && demo.state() == Demo::State::playing; ++t) {
        if (seen->size() >= scenes) break;
        h.tick();
        demo.after_tick();
    }
    run.scenes = *seen;
    run.state = demo.state();
    return run;
}

TEST(BirthPlayers, EachFinishesItsSceneAndEarnsTheBoardsTwentyCoins) {
    struct Case {
        const char* scene;
        const char* reaches;
    };
    for (const Case c : {Case{"HospitalScene", "DeliveryScene"},
                         Case{"DeliveryScene", "SelectionScene"}}) {
        testing::Harness h;
        register_game_scenes(h.engine().scenes());
        const Visits run = play_from(h, c.scene, 2);
        EXPECT_EQ(run.state, Demo::State::playing)
            << c.scene << ": " << (run.said.empty() ? "" : run.said[0]);
        EXPECT_EQ(run.scenes, (std::vector<std::string>{c.scene, c.reaches})) << c.scene;
        EXPECT_EQ(h.store().get_int("TotalCoins"), 20) << c.scene;
    }
}

TEST(BirthPlayers, TheCheckupLeadsThroughTheDeliveryBackToTheHub) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    const Visits run = play_from(h, "HospitalScene", 3);
    EXPECT_EQ(run.scenes,
              (std::vector<std::string>{"HospitalScene", "DeliveryScene", "SelectionScene"}));
    EXPECT_EQ(h.store().get_int("TotalCoins"), 40);
    EXPECT_TRUE(h.logged("Done Gel"));
}

}  // namespace
}  // namespace nestling
