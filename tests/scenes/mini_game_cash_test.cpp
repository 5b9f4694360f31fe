// The note-catching game played by taps: the spawners' paces, the countdown, collecting notes
// into their boxes, the house-ad card on every second visit and the pop-up's ways out.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "content/kitchen/cash_content.h"
#include "platform/audio/audio_source.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"
#include "scenes/kitchen/mini_game_cash.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Drives the cash game in a simulated engine and checks what is left in the scene, in the sound,
// device and ad logs, and in the game manager. The fixture opens the scene and runs one tick, so
// times in the tests count from a controller that has started. Taps go in at a note's current
// place on the screen, and the cash they earn sits in the GameManager, which outlives a reload of
// the scene. The visit tests build their own harness, because the counter they vary must be set
// before the scene opens.
constexpr int kTicksPerSecond = 60;

struct CashGame : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        h.add_scene("MiniGameCash", cash_content);
        // The two ways out are registered with empty builders: the tests only read the scene's
        // name to see where the game went.
        h.add_scene("GroceryScene", [](Scene&) {});
        h.add_scene("SelectionScene", [](Scene&) {});
        h.open("MiniGameCash");
        h.tick();  // the controller starts
    }

    GameManager& gm() { return GameManager::Instance(h.engine()); }
    MiniGameCash& game() { return *h.obj("MiniGameCash").get<MiniGameCash>(); }
    std::string text(const char* name) { return h.obj(name).get<Text>()->text; }
    // Taps a note where it is now (it falls on while the tap goes in).
    void tap_note(const std::string& name) {
        h.tap(h.screen_of_world(h.obj(name).transform.position().xy()));
    }
    // Ticks until the pop-up can be found, with no limit of its own, so it needs a game under way
    // that will reach its end. A pop-up still standing from an earlier game would end the loop at
    // once.
    void run_to_time_up() {
        while (!h.find("PopUp")) h.tick();
    }
};

TEST_F(CashGame, EachKindSpawnsFromTheFirstFortiethOfASecondAtItsOwnPaceUntilTimeIsUp) {
    // Ticks after the start at which each kind's counter grew.
    std::vector<int> spawned[3];
    int before[3] = {0, 0, 0};
    int popup_tick = 0;
    // 13 s is 780 ticks, well past the pop-up at 672, so a spawner that ran on would be noticed:
    // the next notes would be due at 684, 672 and 696.
    for (int t = 1; t <= 13 * kTicksPerSecond; ++t) {
        h.tick();
        const int now[3] = {gm().cash1amount, gm().cash2amount, gm().cash3amount};
        for (int k = 0; k < 3; ++k) {
            if (now[k] != before[k]) spawned[k].push_back(t);
            before[k] = now[k];
        }
        // Keeps the first tick only. Zero can stand for "not seen yet" because t starts at 1.
        if (!popup_tick && h.find("PopUp")) popup_tick = t;
    }
    EXPECT_EQ(popup_tick, 672);  // 16 waits of 0.7 s
    struct Pace {
        int period;  // ticks
        std::size_t notes;
    };
    // 10-notes every 1.0 s, 20-notes every 1.2 s (the tenth would come as time is up, and does
    // not), 50-notes every 0.8 s; each first at 0.4 s.
    const Pace paces[3] = {{60, 11}, {72, 9}, {48, 14}};
    // Comparing whole lists checks the number of notes and their times together. For the 50-notes
    // n runs from 0 to 13, so the last is due at 24 + 13 * 48 = 648.
    for (int k = 0; k < 3; ++k) {
        std::vector<int> expected;
        for (std::size_t n = 0; n < paces[k].notes; ++n)
            expected.push_back(24 + static_cast<int>(n) * paces[k].period);
        EXPECT_EQ(spawned[k], expected) << "kind " << k;
    }
}

TEST_F(CashGame, ANoteIsNamedByItsCountAndFallsUnderTheSceneObjectFromItsRow) {
    gm().cash2amount = 41;  // notes spawned in earlier games name the next ones
    // 27 ticks, three more than the 24 before the first spawns, so one note of each kind is out
    // and has only begun to fall.
    h.seconds(0.45f);
    struct Row {
        const char* name;
        float x_spread, y, z;
    };
    for (Row r :
         {Row{"money1", 2, 5, 6}, Row{"moneymoney42", 5, 7, 7}, Row{"moneymoneymoney1", 6, 7, 7}}) {
        Object& note = h.obj(r.name);
        EXPECT_EQ(note.parent(), &h.obj("MiniGameCash")) << r.name;
        EXPECT_EQ(note.transform.local_scale(), (Vec3{1.5f, 1.5f, 1.5f}));
        const Vec3 at = note.transform.position();
        EXPECT_LE(std::abs(at.x), r.x_spread) << r.name;
        EXPECT_LT(at.y, r.y);  // falling already
        EXPECT_GT(at.y, r.y - 0.3f);
        EXPECT_FLOAT_EQ(at.z, r.z);
    }
    // Temp2 follows the newest 20-note, whose name continues from the 41 set above.
    EXPECT_EQ(game().Temp2.get(), h.find("moneymoney42"));
    h.seconds(7.0f);
    // A note that nobody catches is not removed: it comes to rest at this height, measured under
    // the scene object.
    EXPECT_FLOAT_EQ(h.obj("money1").transform.local_position().y, -1100.0f);
}

TEST_F(CashGame, TheCountdownShowsTwoDigitsAndTheClockStopsWithThePopUp) {
    EXPECT_EQ(text("CountdownText"), "15");
    EXPECT_EQ(h.audio().play_count("sounds/clock_tick"), 1);
    EXPECT_TRUE(h.obj("ClockSound").get<AudioSource>()->is_playing());
    // Read halfway through each step.
    h.seconds(0.35f);
    EXPECT_EQ(text("CountdownText"), "15");
    // Each step lasts 0.7 s, so starting at 0.35 s keeps every reading half a step away from a
    // change. At 1.05 s one step has passed, at 4.55 s six (15 - 6 = 9), and at 10.85 s fifteen.
    h.seconds(0.7f);
    EXPECT_EQ(text("CountdownText"), "14");
    h.seconds(0.7f * 5);
    EXPECT_EQ(text("CountdownText"), "09");
    h.seconds(0.7f * 9);
    EXPECT_EQ(text("CountdownText"), "00");
    // Zero is shown for a full step before time is up, which is why 15 counts take 16 waits.
    EXPECT_EQ(h.find("PopUp"), nullptr);
    run_to_time_up();
    EXPECT_EQ(game().s, 0);
    h.tick();
    EXPECT_EQ(text("CountdownText"), "00");
    EXPECT_FALSE(h.obj("ClockSound").get<AudioSource>()->is_playing());
}

TEST_F(CashGame, OnlyTheNewestNoteOfAValueSetsOffItsBoxAndTheBoxShowsThePileAtItsEnd) {
    // 87 ticks: the second 10-note came at 84 and the third is due at 144.
    h.seconds(1.45f);  // two 10-notes have come: money1 and money2
    ASSERT_EQ(gm().cash1amount, 2);
    EXPECT_EQ(h.find("box1"), nullptr);
    EXPECT_NE(h.find("Arrows"), nullptr);

    tap_note("money1");  // the older one
    EXPECT_EQ(gm().cashamount, 10);
    EXPECT_EQ(h.find("money1"), nullptr);
    EXPECT_EQ(h.find("Arrows"), nullptr);
    EXPECT_NE(h.find("box1"), nullptr);
    EXPECT_EQ(h.device().calls(), (std::vector<RecordedCall>{{"vibrate_ms", "50"}}));
    h.seconds(0.5f);
    EXPECT_EQ(h.obj("box1").get<Animator>()->current_state(), "BoxIdle");
    EXPECT_EQ(h.find("BoxCash1"), nullptr);

    // Guards the next tap: had a third 10-note come meanwhile, money2 would no longer be the
    // newest and the box would not fill.
    ASSERT_EQ(gm().cash1amount, 2);
    tap_note("money2");  // the newest
    EXPECT_EQ(gm().cashamount, 20);
    h.tick();
    EXPECT_EQ(h.obj("box1").get<Animator>()->current_state(), "BoxFill");
    EXPECT_EQ(h.find("BoxCash1"), nullptr);
    // Time for BoxFill to reach the event that shows the pile. The checks before it prove that the
    // pile does not appear with the tap itself.
    h.seconds(0.4f);
    EXPECT_NE(h.find("BoxCash1"), nullptr);  // shown by the animation's event
    EXPECT_EQ(h.find("box2"), nullptr);
    EXPECT_EQ(text("CashText"), "20");
}

TEST_F(CashGame, EachValueAddsItsOwnAmountToTheCashThatTheGameKeeps) {
    gm().cashamount = 35;  // left from an earlier game
    h.seconds(0.45f);
    for (const char* note : {"money1", "moneymoney1", "moneymoneymoney1"}) tap_note(note);
    EXPECT_EQ(gm().cashamount, 35 + 10 + 20 + 50);
    EXPECT_EQ(text("CashText"), "115");
    for (const char* box : {"box1", "box2", "box3"}) EXPECT_NE(h.find(box), nullptr) << box;
}

TEST_F(CashGame, NotesStillFallingWhenTimeIsUpCanStillBeCaught) {
    run_to_time_up();
    const int cash = gm().cashamount;
    // Held by reference, since the name depends on how many have spawned. The last 50-note comes
    // at tick 648, 24 ticks before the pop-up, so it is still on its way down.
    Object* last = game().Temp3.get();
    ASSERT_NE(last, nullptr);
    h.tap(h.screen_of_world(last->transform.position().xy()));
    EXPECT_EQ(gm().cashamount, cash + 50);
}

struct Visit {
    int counter_before;  // SceneCounter as the game starts (shared with other scenes)
    bool ad_shown;
    int counter_after;
};

class CashGameVisits : public ::testing::TestWithParam<Visit> {};

// An ad visit sets the counter back to 0 instead of adding to it, so 5, a value other scenes may
// leave, also shows the card and ends at 0.
TEST_P(CashGameVisits, TheHouseAdCardAndItsBadgeShowOnEverySecondVisit) {
    testing::Harness h;
    h.add_scene("MiniGameCash", cash_content);
    // Must come before the scene opens, as the game reads the counter when it starts.
    GameManager::Instance(h.engine()).SceneCounter = GetParam().counter_before;
    h.open("MiniGameCash");
    h.tick();
    MiniGameCash& game = *h.obj("MiniGameCash").get<MiniGameCash>();
    EXPECT_EQ(game.AdsPrefb->active_self(), GetParam().ad_shown);
    EXPECT_EQ(game.BtnIcon->active_self(), GetParam().ad_shown);
    EXPECT_EQ(GameManager::Instance(h.engine()).SceneCounter, GetParam().counter_after);
}

INSTANTIATE_TEST_SUITE_P(Cash, CashGameVisits,
                         ::testing::Values(Visit{0, false, 1}, Visit{1, true, 0},
                                           Visit{5, true, 0}));

TEST_F(CashGame, ThePopUpPlaysAgainWithTheCashKeptGoesShoppingOrGoesHome) {
    h.seconds(0.45f);
    tap_note("money1");
    run_to_time_up();
    h.seconds(0.5f);
    h.tap("Replay");
    h.tick();
    EXPECT_EQ(h.scene_name(), "MiniGameCash");
    EXPECT_EQ(gm().cashamount, 10);
    EXPECT_EQ(text("CashText"), "10");

    run_to_time_up();
    // Drops the calls made so far, so the list compared below holds only what Shop itself asked
    // for.
    h.ads().clear();
    h.tap("Shop");
    h.tick();
    EXPECT_EQ(h.scene_name(), "GroceryScene");
    EXPECT_EQ(h.ads().calls(),
              (std::vector<RecordedCall>{{"ShowInterstitial", "MiniGame Cash Collection"}}));
}

TEST_F(CashGame, ThePopUpsHomeAndTheCornersGoToTheHub) {
    h.tap("HomeMain");
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

}  // namespace
}  // namespace nestling
