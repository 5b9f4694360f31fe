// Achievements through the real overlay and its panel, on a small catalogue of our own: reports,
// unlocks, the notice queue, the red counter and claims.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/progress/achievements_content.h"
#include "platform/core/scene.h"
#include "platform/render/widgets.h"
#include "progress/achievements/achievement_item.h"
#include "progress/achievements/achievement_manager.h"
#include "progress/achievements/achievement_updater.h"
#include "progress/achievements/achivement_button.h"
#include "progress/achievements/rgf_global_constant.h"
#include "support/harness.h"

namespace nestling {
namespace {

class Achievements : public ::testing::Test {
protected:
    void SetUp() override { start(std::make_unique<testing::Harness>(1, device.path())); }

    // A run of the game: a scene with the overlay, its catalogue replaced by ours.
    void start(std::unique_ptr<testing::Harness> run) {
        h = std::move(run);
        h->add_scene("S", [](Scene& s) {
            s.create("Ground");
            achievements_overlay(s.engine());
        });
        h->open("S");
    }

    // The panel is hidden, so it is found below the overlay rather than by name.
    AchievementManager& manager() {
        AchievementManager* m = nullptr;
        std::function<void(Object&)> walk = [&](Object& o) {
            if (auto* x = o.get<AchievementManager>()) m = x;
            for (auto& c : o.children()) walk(*c);
        };
        walk(h->obj("Achievement Handler"));
        return *m;
    }
    void use_catalogue() {
        manager().Achievements = {{"a", "Apples", "", {}, {}, 20, 10.0f},
                                  {"b", "Bears", "", {}, {}, 30, 10.0f},
                                  {"z", "Zero", "", {}, {}, 5, 0.0f}};
    }
    void show_panel() {
        manager().object().set_active(true);
        h->tick();
    }
    void close_panel() {
        manager().Close();
        h->tick();
    }
    void add(const std::string& key, float progress) {
        AchievementUpdater::Instance->Add(key, progress);
    }
    int waiting() { return RGF_GlobalConstant::Instance(h->engine()).notificationCount; }
    std::string text(const std::string& name) { return h->obj(name).get<Text>()->text; }
    bool shown(const std::string& name) { return h->find(name) != nullptr; }
    AchievementItem& row(int n) {
        return *h->obj("AchievementRow" + std::to_string(n)).get<AchievementItem>();
    }

    testing::TempDir device;  // the saved settings, across runs
    std::unique_ptr<testing::Harness> h;
};

TEST_F(Achievements, ShownAgainTheButtonsLayerComesBackOverTheSceneItWasLoweredUnder) {
    Canvas& layer = *h->obj("Achievement Handler").child(0)->get<Canvas>();
    const int own = layer.sorting_order;
    layer.sorting_order = 5;  // as a scene on its way to the hub leaves it
    AchivementButton::Show(h->engine(), false);
    EXPECT_EQ(layer.sorting_order, 5);
    AchivementButton::Show(h->engine(), true);
    EXPECT_EQ(layer.sorting_order, own);
}

TEST_F(Achievements, ReachingTheTargetExactlyUnlocksOnceAndLaterReportsOnlyAdd) {
    use_catalogue();
    show_panel();
    close_panel();
    add("a", 4.0f);
    add("a", 6.0f);  // exactly 10
    EXPECT_TRUE(shown("AchievementUnlocked"));
    EXPECT_EQ(text("UnlockText"), "a is Unlocked");
    EXPECT_EQ(h->store().get_int("aunlock"), 1);
    EXPECT_EQ(waiting(), 2);  // and "z", whose target of 0 is reached from the start
    h->seconds(2.5f);
    add("a", 5.0f);
    EXPECT_FLOAT_EQ(h->store().get_float("a"), 15.0f);
    EXPECT_FALSE(shown("AchievementUnlocked"));
    EXPECT_EQ(waiting(), 2);
}

TEST_F(Achievements, ReportsBeforeTheFirstShowingOrForUnknownKeysOnlySaveProgress) {
    use_catalogue();
    add("a", 10.0f);  // the panel has not been shown in this run
    add("nobody", 3.0f);
    h->tick(10);
    EXPECT_FLOAT_EQ(h->store().get_float("a"), 10.0f);
    EXPECT_FLOAT_EQ(h->store().get_float("nobody"), 3.0f);
    EXPECT_EQ(h->store().get_int("aunlock"), 0);
    EXPECT_FALSE(shown("AchievementUnlocked"));
    EXPECT_FALSE(shown("AchievementProgress"));

    // The first showing counts the completed row; a later report of it unlocks the flag
    // only, without a second notice or count (the counter could never get back to 0).
    show_panel();
    EXPECT_EQ(waiting(), 2);  // "a", and "z" whose target of 0 any progress reaches
    add("a", 1.0f);
    EXPECT_EQ(h->store().get_int("aunlock"), 1);
    EXPECT_FALSE(shown("AchievementUnlocked"));
    EXPECT_EQ(waiting(), 2);
    add("nobody", 1.0f);
    EXPECT_FALSE(shown("AchievementProgress"));
}

TEST_F(Achievements, QuickReportsShowTheirNoticesOneByOneOldestFirst) {
    use_catalogue();
    show_panel();
    close_panel();
    add("b", 1.0f);
    add("b", 2.0f);
    add("b", 3.0f);
    struct Seen {
        std::string before, added;
    };
    for (const Seen& s : {Seen{"0", "+1"}, Seen{"1", "+2"}, Seen{"3", "+3"}}) {
        for (int t = 0; t < 20 && !shown("AchievementProgress"); ++t) h->tick();  // 0.1 s apart
        ASSERT_TRUE(shown("AchievementProgress")) << s.added;
        EXPECT_EQ(text("ProgressKey"), "b");
        EXPECT_EQ(text("ProgressBefore"), s.before);
        EXPECT_EQ(text("ProgressAdded"), s.added);
        h->seconds(1.95f);
        EXPECT_TRUE(shown("AchievementProgress")) << "2 s each";
        h->seconds(0.07f);
        EXPECT_FALSE(shown("AchievementProgress")) << "2 s each";
    }
    h->seconds(0.3f);
    EXPECT_FALSE(shown("AchievementProgress"));
}

TEST_F(Achievements, AClaimPaysOnceStaysClaimedAcrossARestartAndTheCounterNeverGoesBelowZero) {
    use_catalogue();
    h->store().set_float("a", 12.0f);
    show_panel();
    ASSERT_EQ(waiting(), 2);
    EXPECT_TRUE(shown("AchievementRow1"));
    AchievementItem& apples = row(1);
    ASSERT_TRUE(apples.claimBtn->active_self());
    EXPECT_FLOAT_EQ(apples.progressSlider->fill_amount(), 1.0f);
    EXPECT_EQ(apples.curentProgress->text, "10");           // a completed row shows its target
    EXPECT_EQ(row(3).progressSlider->fill_amount(), 1.0f);  // a target of 0 shows full

    const int coins = h->store().get_int("TotalCoins");
    h->seconds(0.6f);  // the card slides in
    h->tap(h->screen_of(*apples.claimBtn));
    EXPECT_EQ(h->store().get_int("TotalCoins"), coins + 20);
    EXPECT_EQ(h->store().get_int("isApples"), 1);
    EXPECT_EQ(waiting(), 1);
    apples.ClaimBtn();  // a second tap queued on the same row
    EXPECT_EQ(h->store().get_int("TotalCoins"), coins + 20);
    row(2).ClaimBtn();  // not complete: nothing
    EXPECT_EQ(h->store().get_int("TotalCoins"), coins + 20);
    RGF_GlobalConstant::Instance(h->engine()).notificationCount = 0;
    row(3).ClaimBtn();
    EXPECT_EQ(h->store().get_int("TotalCoins"), coins + 25);
    EXPECT_EQ(waiting(), 0);

    // A new start of the game on the same device: the claimed row stays claimed, unpaid.
    h.reset();
    start(std::make_unique<testing::Harness>(1, device.path()));
    use_catalogue();
    show_panel();
    EXPECT_EQ(waiting(), 0);
    EXPECT_TRUE(row(1).claimedImage->active_self());
    EXPECT_FALSE(row(1).claimBtn->active_self());
    EXPECT_FALSE(row(1).BackImage->object().active_self());
    const int before = h->store().get_int("TotalCoins");
    row(1).ClaimBtn();
    EXPECT_EQ(h->store().get_int("TotalCoins"), before);
}

}  // namespace
}  // namespace nestling
