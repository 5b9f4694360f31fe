// The table of scenes: every built scene of the build list has both its content and its
// player; a scene outside the list is a development scene that nobody plays; a scene of the
// list without a row shows "coming soon".
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/scene_table.h"
#include "platform/render/widgets.h"
#include "progress/selling_controller.h"
#include "state/build_list.h"
#include "support/harness.h"

namespace nestling {
namespace {

bool in_build_list(std::string_view name) {
    for (std::string_view listed : kBuildList)
        if (listed == name) return true;
    return false;
}

TEST(SceneTable, EveryBuiltSceneOfTheBuildListHasContentAndAPlayer) {
    std::set<std::string_view> names;
    for (const SceneRow& row : scene_table()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(names.insert(row.name).second) << "two rows";
        EXPECT_TRUE(row.content) << "a row without content";
        if (in_build_list(row.name)) {
            EXPECT_TRUE(row.player) << "content without a player";
            EXPECT_GT(row.player.bound_seconds, 0.0f);
        } else {
            EXPECT_FALSE(row.player) << "a player of a scene outside the build list";
        }
        if (!row.leads_to.empty()) {
            EXPECT_TRUE(in_build_list(row.leads_to)) << row.leads_to;
        }
    }
}

TEST(SceneTable, AListedSceneWithoutARowComesSoonAndEveryRowIsRegistered) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    for (const SceneRow& row : scene_table())
        EXPECT_TRUE(h.engine().scenes().has(std::string(row.name))) << row.name;
    for (std::string_view name : kBuildList) {
        if (scene_row(name)) continue;
        h.open(std::string(name));
        EXPECT_EQ(h.obj("Title").get_in_children<Text>()->text, "Coming soon") << name;
    }
}

// A lock's name is its saved key: two locks of one name would open together, bought once.
TEST(SceneTable, EveryLockOfTheGameHasANameOfItsOwn) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    std::map<std::string, std::string> owner;  // lock name -> the scene that has it
    for (const SceneRow& row : scene_table()) {
        if (!row.player) continue;
        h.open(std::string(row.name));
        h.tick();
        h.engine().for_each_active([&](Object& o) {
            auto* seller = o.get<SellingController>();
            if (!seller) return;
            for (const Ref<Object>& lock : seller->LockImage) {
                ASSERT_TRUE(lock) << row.name;
                const auto [at, fresh] = owner.emplace(lock->name, std::string(row.name));
                EXPECT_TRUE(fresh) << lock->name << " in " << row.name << " and " << at->second;
            }
        });
    }
    EXPECT_GT(owner.size(), 0u);
}

}  // namespace
}  // namespace nestling
