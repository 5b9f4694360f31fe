// Playtime played by taps: the toys and Next, the owl's and the frames' picture cycles, the
// drum and its lock, the wandering pointer, and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene_table.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"
#include "scenes/baby/playing_scene.h"
#include "support/harness.h"

namespace nestling {
namespace {

// gtest builds a new fixture for each test, so each one starts with its own harness and a newly
// opened scene, and the sound counts read below are totals for that one test.
struct Playtime : ::testing::Test {
    testing::Harness h;

    void SetUp() override {
        // Registration comes first because open looks the scene up by name. The tick then lets the
        // opened scene run once before a test reads it.
        register_game_scenes(h.engine().scenes());
        h.open("PlayingScene");
        h.tick();
    }

    PlayingScene& play() { return *PlayingScene::instance.get(); }
    std::string picture(const std::string& name) { return h.obj(name).get<Image>()->sprite.path; }
    Animator& animator(const std::string& name) { return *h.obj(name).get<Animator>(); }
    std::string baby_state() { return animator("Unicornbaby").current_state(); }
    bool drum_on() { return h.obj("Drum").get<Button>()->interactable; }
    // find gives null for an object that is hidden, so this is true only while both sticks show.
    // The names must match the scene's objects letter for letter, Stcik2 included.
    bool sticks_by_drum() { return h.find("Stick1") && h.find("Stcik2"); }
    int played(const std::string& clip) { return h.audio().play_count(clip); }
    // Sums the plays of all seven babble clips, so a test can count babbles without knowing which
    // clip was picked.
    int baby_sounds() {
        int n = 0;
        for (int i = 1; i <= 7; ++i) n += played("sounds/babble" + std::to_string(i));
        return n;
    }
    // Runs until the drum animation's end has handed the drum back.
    void until_drum_back() {
        // Stops after 300 ticks, so a drum that stays locked fails the assertion below instead of
        // hanging the run. That assertion leaves only this helper; the calling test carries on
        // after it.
        for (int t = 0; t < 5 * 60 && !drum_on(); ++t) h.tick();
        ASSERT_TRUE(drum_on());
    }
};

TEST_F(Playtime, StartsCalmWithNextHiddenAndEveryToyStill) {
    EXPECT_EQ(h.find("Next"), nullptr);
    EXPECT_EQ(baby_state(), "UnicornIdle");
    EXPECT_EQ(h.ads().calls().front(), (RecordedCall{"HideBanner", ""}));
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(animator("Toy" + std::to_string(i)).enabled());
    EXPECT_FALSE(animator("Owl").enabled());
    EXPECT_EQ(picture("Owl"), "bird/1");
    EXPECT_EQ(picture("Frame1"), "frame1/1");
    EXPECT_EQ(picture("Frame2"), "frame2/p1");
    EXPECT_TRUE(drum_on());
    EXPECT_TRUE(sticks_by_drum());
}

TEST_F(Playtime, NextShowsOnlyOnceAToyIsTapped) {
    h.tap("Owl");
    h.tap("Frame1");
    h.tap("Frame2");
    h.tap("Drum");
    until_drum_back();
    EXPECT_EQ(h.find("Next"), nullptr) << "the owl, the frames and the drum do not reveal it";

    // The second frame and the drum have already made the baby babble, so the toy's babbles are
    // counted from here: two taps on Toy3 must add exactly two.
    const int babbles = baby_sounds();
    h.tap("Toy3");
    EXPECT_NE(h.find("Next"), nullptr);
    Animator& train = animator("Toy3");
    EXPECT_TRUE(train.enabled());
    h.seconds(0.5f);
    EXPECT_EQ(train.current_state(), "Play");
    const float t = train.state_time();
    EXPECT_GT(t, 0.3f);
    h.tap("Toy3");  // again: from its start
    // About half a second had been played before the second tap, so a smaller state time shows
    // that the animation was restarted and not left running.
    EXPECT_LT(train.state_time(), t);
    EXPECT_EQ(baby_state(), "UnicornHappy");
    EXPECT_EQ(baby_sounds(), babbles + 2);
}

TEST_F(Playtime, TheOwlShowsOneTwoThreeThenTwoAndThreeOnly) {
    // The owl already shows picture 1 when the scene opens, so the first tap leaves it at 1. After
    // 3 the cycle goes back to 2, never to 1.
    const std::vector<std::string> expected = {"1", "2", "3", "2", "3", "2", "3"};
    for (const std::string& n : expected) {
        h.tap("Owl");
        EXPECT_EQ(picture("Owl"), "bird/" + n);
        // The owl's first child holds the closed eye, whose picture must change to the same number
        // on each tap.
        EXPECT_EQ(h.obj("Owl").child(0)->get<Image>()->sprite.path, "bird/closed_eye" + n);
    }
    EXPECT_TRUE(animator("Owl").enabled());
    h.tick();
    EXPECT_EQ(animator("Owl").current_state(), "Hop");
    EXPECT_EQ(baby_state(), "UnicornHappy");
}

TEST_F(Playtime, EachFrameRunsThroughItsPicturesAndNeverBackToTheFirst) {
    struct Case {
        const char* frame;
        const char* prefix;
        int last;
    };
    for (const Case c : {Case{"Frame1", "frame1/", 7}, Case{"Frame2", "frame2/p", 10}}) {
        std::vector<std::string> seen;
        // Twice the picture count is enough to wrap around twice. For Frame1 that is 14 taps: 1 to
        // 7, then 2 to 7, then 2 again.
        for (int tap = 0; tap < 2 * c.last; ++tap) {
            h.tap(c.frame);
            seen.push_back(picture(c.frame));
        }
        std::vector<std::string> expected;
        for (int n = 1; n <= c.last; ++n) expected.push_back(c.prefix + std::to_string(n));
        for (int n = 2; n <= c.last; ++n) expected.push_back(c.prefix + std::to_string(n));
        expected.push_back(std::string(c.prefix) + "2");
        EXPECT_EQ(seen, expected) << c.frame;
    }
    // Frame2 is tapped 2 x 10 = 20 times with one babble each, so the 14 taps on Frame1 must have
    // added none.
    EXPECT_EQ(baby_sounds(), 20) << "only the second frame makes the baby babble";
}

TEST_F(Playtime, TheDrumLocksWhileTheBabyBeatsItAndItsEndHandsItBack) {
    h.tap("Drum");
    EXPECT_FALSE(drum_on());
    EXPECT_FALSE(sticks_by_drum());
    h.tick();
    EXPECT_EQ(baby_state(), "UnicornDrum");
    EXPECT_NE(h.find("StickInLeftHand"), nullptr);
    h.tap("Drum");  // locked: nothing starts again
    const float into = animator("Unicornbaby").state_time();
    EXPECT_GT(into, 0.0f);

    until_drum_back();
    EXPECT_TRUE(sticks_by_drum());
    EXPECT_EQ(h.find("StickInLeftHand"), nullptr);
    EXPECT_EQ(baby_state(), "UnicornHappy");
    // One babble for two taps on the drum: the tap made while it was locked did not count.
    EXPECT_EQ(baby_sounds(), 1);
    EXPECT_EQ(played("sounds/drum_beat"), 12);
}

TEST_F(Playtime, AToyOrTheOwlDuringTheDrumLeavesTheDrumUsable) {
    for (const char* tapped : {"Toy1", "Owl"}) {
        h.tap("Drum");
        h.seconds(0.5f);
        // Makes sure the drumming is still going on; otherwise a usable drum after the next tap
        // would prove nothing.
        ASSERT_FALSE(drum_on());
        h.tap(tapped);  // the baby's drumming is cut short: afterDrum never comes
        EXPECT_TRUE(drum_on()) << tapped;
        EXPECT_TRUE(sticks_by_drum()) << tapped;
        EXPECT_EQ(baby_state(), "UnicornHappy");
        h.seconds(3.0f);
        h.tap("Drum");
        h.tick();
        EXPECT_EQ(baby_state(), "UnicornDrum") << "the drum plays again after " << tapped;
        // Both rounds share one scene, so the drum must be free again before the next round taps
        // it.
        until_drum_back();
    }
}

TEST_F(Playtime, ThePointerVisitsItsSixSpotsInThirtySecondsAndStartsOver) {
    // Seconds since the scene started (a tick or so ago): hidden for 1 s, then each spot for
    // 2 s with 3 s between (2 s after the sixth), 1 + 5 x 5 + 4 = 30 s a round.
    const float started = h.engine().time().time();
    // Runs up to a moment measured from the start, not for a length of time, so small tick errors
    // do not add up over the two rounds. The moments passed in must keep rising.
    auto at = [&](float t) { h.seconds(started + t - h.engine().time().time()); };
    at(0.9f);
    EXPECT_EQ(h.find("ArrowIndi"), nullptr);
    for (int round = 0; round < 2; ++round) {
        for (std::size_t k = 0; k < PlayingScene::kPointerSpots.size(); ++k) {
            // The last spot (k = 5) of the second round appears at 30 + 1 + 25 = 56 s. It is
            // looked for at 56.5 s and must be gone at 58.5 s, half a second clear of each change.
            const float shown = 30.0f * static_cast<float>(round) + 1.0f + 5.0f * k;
            at(shown + 0.5f);
            ASSERT_NE(h.find("ArrowIndi"), nullptr) << "round " << round << " spot " << k;
            EXPECT_EQ(h.obj("ArrowIndi").transform.local_position(),
                      PlayingScene::kPointerSpots[k]);
            at(shown + 2.5f);
            EXPECT_EQ(h.find("ArrowIndi"), nullptr);
        }
        at(30.0f * static_cast<float>(round) + 30.8f);  // the next round's first wait
        EXPECT_EQ(h.find("ArrowIndi"), nullptr);
    }
}

TEST_F(Playtime, NextOpensTheBoardAndThenGoesToTheHub) {
    h.tap("Toy1");
    // Taken after the toy's tap, so that the toy's own sounds are left out of the comparison
    // below.
    const int praise = h.audio().played().size();
    h.tap("Next");
    EXPECT_GT(static_cast<int>(h.audio().played().size()), praise + 1);  // praise and a task line
    h.seconds(0.6f);
    EXPECT_NE(h.find("Coin1"), nullptr);
    // The same button has two roles: the first tap opened the board, and this one, made with the
    // board open, leaves the scene.
    h.tap("Next");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

TEST_F(Playtime, HomeLeavesForTheHub) {
    h.tap("Home");
    EXPECT_EQ(h.scene_name(), "SelectionScene");
}

}  // namespace
}  // namespace nestling
