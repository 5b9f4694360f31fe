// The back key (Escape) as a child would use it: in a game it does what the Home button on
// screen does, in the hub it goes to the main menu, in the menu it asks whether to leave.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "content/shell/coming_soon.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Every scene of the build list is built: a game that is not yet comes soon under a name of
// its own.
constexpr const char* kNotBuilt = "NotBuiltYet";

TEST(BackKey, LeadsWhereTheHomeButtonOnScreenDoes) {
    struct Case {
        std::string scene, after;
    };
    const Case cases[] = {
        {"BathScene", "SelectionScene"},    {"HospitalScene", "SelectionScene"},
        {"MiniGameCash", "SelectionScene"},  // its Home button, not its replay
        {"SelectionScene", "MainMenu"},     {kNotBuilt, "SelectionScene"},  // coming soon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_NE(c.scene, "");
        testing::Harness h;
        register_game_scenes(h.engine().scenes());
        h.engine().scenes().add_extra(kNotBuilt, coming_soon_content);
        h.open(c.scene);
        h.seconds(1.0f);
        h.back();
        h.tick();
        EXPECT_EQ(h.scene_name(), c.after);
    }
}

TEST(BackKey, InTheMenuAsksBeforeLeaving) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    h.open("MainMenu");
    h.seconds(1.0f);
    h.back();
    h.tick();
    EXPECT_EQ(h.scene_name(), "MainMenu");
    EXPECT_NE(h.find("ExitPopup"), nullptr);
    EXPECT_TRUE(h.device().calls().empty());  // nothing quit
}

}  // namespace
}  // namespace nestling
