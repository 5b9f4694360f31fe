// A child mashing the screen: random taps and drags on each built scene for a while, then the
// scene's player must still finish it, unless the mashing already left it by its own way out.
// Nothing may crash or report a content error. NESTLING_MONKEY_TICKS makes the runs longer (CI's
// sanitizer run); the default keeps ./check quick.
#include <gtest/gtest.h>

#include "autoplay/demo.h"
#include "content/registry.h"
#include "state/game_manager.h"
#include "support/harness.h"
#include "support/monkey.h"

namespace nestling {
namespace {

using autoplay::Demo;

struct Case {
    const char* scene;
    const char* hub_choice;  // what the loading screen opens
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.scene; }

class MonkeyTest : public ::testing::TestWithParam<Case> {};

TEST_P(MonkeyTest, TheSceneSurvivesAndCanStillBeFinished) {
    const Case c = GetParam();
    const int ticks = testing::Monkey::ticks_from_environment(900);
    for (std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testing::Harness h(seed);
        register_game_scenes(h.engine().scenes());
        if (*c.hub_choice) GameManager::Instance(h.engine()).ScenetoLoad = c.hub_choice;
        std::string said;
        Demo demo(h.engine(), autoplay::game_players(), {.say = [&](const std::string& l) { said = l; }});
        h.open(c.scene);
        testing::Monkey(h, seed).play(ticks);
        if (h.scene_name() != c.scene) continue;  // left by its own way out: fine
        for (int t = 0; t < 60 * 600 && h.scene_name() == c.scene && demo.state() == Demo::State::playing; ++t) {
            h.tick();
            demo.after_tick();
        }
        EXPECT_NE(h.scene_name(), c.scene) << "the player could not finish after the monkey: " << said;
        EXPECT_NE(demo.state(), Demo::State::failed) << said;
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltScenes, MonkeyTest,
                         ::testing::Values(Case{"Splash", ""}, Case{"Boot", ""}, Case{"MainMenu", ""},
                                           Case{"SelectionScene", ""}, Case{"Loading", "BathScene"},
                                           Case{"BathScene", ""}, Case{"HospitalScene", ""},
                                           Case{"DeliveryScene", ""}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace nestling
