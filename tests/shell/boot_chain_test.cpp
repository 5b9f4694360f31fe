// From the first scene of the build to the main menu, with no one touching the screen.
#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "platform/render/widgets.h"
#include "support/harness.h"

namespace nestling {
namespace {

TEST(BootChain, SplashThenBootBarThenMainMenu) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    ASSERT_TRUE(h.engine().scenes().load(0));
    h.tick();
    h.seconds(3.0f);
    EXPECT_GT(h.obj("LetterL").get<Image>()->color.a, 0.9f);  // the letters have faded in
    EXPECT_TRUE(h.obj("WrenBird").active_self());
    h.seconds(2.0f + 340.0f / 60.0f);
    EXPECT_EQ(h.scenes_visited(), (std::vector<std::string>{"Splash", "Boot", "MainMenu"}));
}

}  // namespace
}  // namespace nestling
