// The way into a game for a child who cannot read: the hub shows each game as a drawn picture
// and comes to rest on the first one of the story, the loading screen shows and says where it
// goes, and a game not built yet says "coming soon" with no code name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "content/characters/mother.h"
#include "content/shell/game_cards.h"
#include "content/shell/selection_content.h"
#include "platform/render/widgets.h"
#include "shell/selection_scene.h"
#include "state/build_list.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

TEST(HubCards, EveryEntryIsItsGamesDrawnCardAndTheStripRunsTheStoryFromTheRight) {
    std::vector<int> story;
    for (const GameCard& c : game_cards()) {
        story.push_back(c.index);
        EXPECT_EQ(c.scene, SelectionScene::scene_of_index(c.index));
        EXPECT_EQ(std::string(c.icon).rfind("hub/", 0), 0u) << c.icon;  // ours, not an emoji
    }
    std::vector<int> strip(kHubOrder.begin(), kHubOrder.end());
    std::reverse(strip.begin(), strip.end());
    EXPECT_EQ(strip, story);

    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    h.open("SelectionScene");
    h.seconds(5.5f);  // the glide along and back
    for (const GameCard& c : game_cards()) {
        const Object& b = h.obj("Game" + std::to_string(c.index));
        EXPECT_EQ(b.child(0)->get<Image>()->sprite.path, c.icon);
    }
    // At rest the checkup is in full view, at the right, and the colouring far off to the left.
    const Vec2 first = h.screen_of("Game1");
    EXPECT_GT(first.x, 640.0f);
    EXPECT_LT(first.x, 1280.0f - 100.0f);
    EXPECT_LT(h.screen_of("Game12").x, 0.0f);
}

TEST(HubCards, TheLoadingScreenShowsAndSaysWhereItGoes) {
    for (const GameCard& c : game_cards()) {
        SCOPED_TRACE(std::string(c.scene));
        testing::Harness h;
        register_game_scenes(h.engine().scenes());
        GameManager::Instance(h.engine()).ScenetoLoad = std::string(c.scene);
        h.open("Loading");
        h.tick();
        EXPECT_EQ(h.obj("DestinationName").get<Text>()->text, c.words);
        EXPECT_EQ(h.obj("DestinationIcon").get<Image>()->sprite.path, c.icon);
        EXPECT_EQ(h.audio().play_count(c.voice), 1);
        // Let the held load go through before the run ends (an engine torn down with a load
        // still held crashes: a fault of its own, not of this screen).
        h.seconds(7.0f);
        h.tap("ContinueButton");
        h.tick();
        EXPECT_EQ(h.scene_name(), c.scene);
    }
}

TEST(HubCards, ComingSoonNeverShowsTheScenesName) {
    for (std::string_view name : kBuildList) {
        if (scene_row(name)) continue;
        testing::Harness h;
        register_game_scenes(h.engine().scenes());
        h.open(std::string(name));
        h.tick();
        h.engine().for_each_active([&](Object& o) {
            if (const Text* t = o.get<Text>()) {
                EXPECT_EQ(t->text.find(name), std::string::npos) << t->text;
            }
        });
        EXPECT_NE(h.find("Home"), nullptr);
    }
}

// One mother and one baby: the menu draws the mother every scene draws, the hub the game's
// newborn, both from the characters' pictures, not pictures of their own.
TEST(Characters, TheMenuAndTheHubShowTheGamesMotherAndBaby) {
    testing::Harness h;
    register_game_scenes(h.engine().scenes());
    h.open("MainMenu");
    h.tick();
    EXPECT_EQ(h.obj("Mom").get<Image>()->sprite.path, kMomWalking);
    EXPECT_EQ(h.obj("MomEyes").get<Image>()->sprite.path, kMomWalkingBlink);
    h.open("SelectionScene");
    h.tick();
    for (const char* baby : {"Baby", "Baby2", "Baby3"})
        EXPECT_EQ(h.obj(baby).get<Image>()->sprite.path, "characters/baby_swaddled") << baby;
}

}  // namespace
}  // namespace nestling
