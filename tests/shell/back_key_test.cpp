// The back key (Escape) as a child would use it: in a game it does what the Home button on
// screen does, in the hub it goes to the main menu, in the menu it asks whether to leave.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "state/build_list.h"
#include "support/harness.h"

namespace nestling {
namespace {

std::string unbuilt_scene() {
    for (std::string_view name : kBuildList)
        if (!scene_row(name)) return std::string(name);
    return "";
}

TEST(BackKey, LeadsWhereTheHomeButtonOnScreenDoes) {
    struct Case {
        std::string scene, after;
    };
    const Case cases[] = {
        {"BathScene", "SelectionScene"},    {"HospitalScene", "SelectionScene"},
        {"MiniGameCash", "SelectionScene"},  // its Home button, not its replay
        {"SelectionScene", "MainMenu"},     {unbuilt_scene(), "SelectionScene"},  // coming soon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_NE(c.scene, "");
        testing::Harness h;
        register_game_scenes(h.engine().scenes());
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
