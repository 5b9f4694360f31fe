// The main menu, played through its own content.
#include <gtest/gtest.h>

#include <set>

#include "app/scene_table.h"
#include "platform/assets/assets.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"
#include "shell/grown_ups_gate.h"
#include "shell/main_menu.h"
#include "shell/popup_handler.h"
#include "state/game_manager.h"
#include "state/saved_keys.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Plays the real menu scene through a harness: each test taps objects by name, then reads sprites,
// recorded sounds, stored values and device calls to see what the tap did. SetUp registers the
// game's scenes, opens the menu and ticks once, so every test begins on a menu that has already
// run a frame. A tap that leaves the scene needs one more tick before the new scene name is read.
// The table of popups builds a new harness for each row instead of using the shared one, so
// nothing carries over between rows.
struct Menu : ::testing::Test {
    testing::Harness h;
    void SetUp() override {
        register_game_scenes(h.engine().scenes());
        h.open("MainMenu");
        h.tick();
    }
    GameManager& gm() { return GameManager::Instance(h.engine()); }
    std::string sound_face() { return h.obj("sound").get<Image>()->sprite.path; }
    bool shown(const std::string& name) { return h.find(name) != nullptr; }
    int clicks() {
        int n = 0;
        // Searching backwards from position 0 can match only at the start of the name, and the
        // comparison adds 0 or 1: "sounds/click2" counts 1, "voice/this_language" counts 0.
        for (const PlayedSound& p : h.audio().played()) n += p.clip.rfind("sounds/click", 0) == 0;
        return n;
    }
};

TEST_F(Menu, PlayEntersTheHubWithTheRatePacingOff) {
    // Raised first so that finding it down in the hub proves it was cleared, not merely left at
    // its default.
    gm().CHeckForPanels = true;  // as after a mini-game
    h.tap("Play");
    h.tick();
    EXPECT_EQ(h.scene_name(), "SelectionScene");
    EXPECT_FALSE(gm().CHeckForPanels);
    EXPECT_FALSE(h.obj("PopUpHandeler").get<PopupHandler_LW>()->enabled());
    EXPECT_EQ(clicks(), 1);
}

TEST_F(Menu, SoundSwitchedOffStaysOffAndSilentBackInTheMenu) {
    EXPECT_EQ(sound_face(), "crib/On");
    h.tap("sound");
    EXPECT_EQ(sound_face(), "crib/Off");
    EXPECT_EQ(h.audio().master_volume(), 0.0f);
    EXPECT_EQ(clicks(), 0);  // the switch makes no click of its own

    h.tap("Play");
    h.tick();
    h.tap("Home");
    h.tick();
    ASSERT_EQ(h.scene_name(), "MainMenu");
    EXPECT_EQ(sound_face(), "crib/Off");  // on the menu's first tick
    EXPECT_EQ(h.audio().master_volume(), 0.0f);
    // Play has clicked already; emptying the record lets the count below cover RateButton alone.
    h.audio().clear();
    h.tap("RateButton");
    ASSERT_EQ(clicks(), 1);
    // A muted sound is still recorded as played, so silence has to be read from its audible flag,
    // not from the count.
    EXPECT_FALSE(h.audio().played().back().audible);
    h.tap("GateClose");

    h.tap("sound");
    EXPECT_EQ(sound_face(), "crib/On");
    EXPECT_EQ(h.audio().master_volume(), 1.0f);
    EXPECT_TRUE(gm().SoundOn);
}

// The flag turns to the next language, which says its own name; the choice is saved.
TEST_F(Menu, TheFlagTurnsToTheNextLanguageSaysItsNameAndIsSaved) {
    Assets& assets = h.engine().services().assets();
    auto flag = [&] { return h.obj("flag").get<Image>()->sprite.path; };
    EXPECT_EQ(flag(), "flags/en");
    h.tap("flag");
    EXPECT_EQ(assets.language(), "es");
    EXPECT_EQ(flag(), "flags/es");
    EXPECT_EQ(h.store().get_string(saved_keys::kLanguage), "es");
    ASSERT_EQ(h.audio().play_count("voice/this_language"), 1);
    // The path must carry the @es marker, which shows that the clip was resolved for the new
    // language and not taken from a shared folder.
    EXPECT_NE(assets.sound("voice/this_language").find("@es/voice/this_language.wav"),
              std::string::npos);
    // One tap has already led from en to es; these five finish the ring of six and come back to
    // en.
    for (const char* next : {"fr", "de", "pt", "hi", "en"}) {
        h.tap("flag");
        EXPECT_EQ(flag(), std::string("flags/") + next);
    }
    EXPECT_EQ(h.store().get_string(saved_keys::kLanguage), "en");
}

TEST_F(Menu, BackKeyShowsTheExitConfirmationThatOnlyNoHides) {
    EXPECT_FALSE(shown("ExitPopup"));
    h.back();
    EXPECT_TRUE(shown("ExitPopup"));
    // A second press must neither toggle the popup away nor count as a yes.
    h.back();
    EXPECT_TRUE(shown("ExitPopup"));
    h.tap("NoExit");
    EXPECT_FALSE(shown("ExitPopup"));
    // Checked before YesExit, so the single quit found at the end can come only from that button.
    EXPECT_EQ(h.device().count("quit"), 0);
    h.back();
    h.tap("YesExit");
    EXPECT_EQ(h.device().count("quit"), 1);
}

// A grown-up holding the gate's button until it lets them through.
constexpr const char* kPassTheGate = "(hold the gate's button)";

// The gate must be open already, because the button is looked up by name to find where to press.
// The press is held a tenth of a second past the limit, so the result does not hang on the exact
// tick at which the limit is reached.
void pass_the_gate(testing::Harness& h) {
    h.press(h.screen_of("GateHold"));
    h.seconds(GrownUpsGate::kHoldSeconds + 0.1f);
    h.release();
}

TEST_F(Menu, ButtonsOpenTheirPopupsAndAddressesBehindTheGrownUpsGate) {
    struct Case {
        std::vector<std::string> taps;
        std::string shows;    // popup shown after the taps ("" for none)
        // An empty operation name means that no address may have been opened.
        RecordedCall device;  // the last device call ({} for none)
        std::string log;      // a developer line written ("" for none)
        int clicks;
    };
    // The rows also fix when things happen. RateButton clicks and writes its line as the gate
    // opens, before anyone has passed it, while PrivacyButton stays silent until a button inside
    // its popup is tapped. The gate adds no click: RateButton then GateClose still makes 1,
    // whereas opening and closing the credits makes 2.
    const Case cases[] = {
        {{"PrivacyButton"}, "GrownUpsGate", {}, "", 0},
        {{"PrivacyButton", kPassTheGate}, "PrivacyPopup", {}, "", 0},
        {{"PrivacyButton", kPassTheGate, "AcceptPrivacy"}, "", {}, "", 1},
        {{"PrivacyButton", kPassTheGate, "VisitSite"},
         "PrivacyPopup",
         {"open_url", h.ads().privacy_link},
         "Privacy Link",
         1},
        {{"RateButton"}, "GrownUpsGate", {}, "Rating Link", 1},
        {{"RateButton", kPassTheGate}, "", {"open_url", h.ads().rate_link}, "Rating Link", 1},
        {{"RateButton", "GateClose"}, "", {}, "", 1},
        {{"MoreGames", kPassTheGate}, "ThankYou", {}, "", 1},
        {{"CreditsButton"}, "CreditsPanel", {}, "", 1},
        {{"CreditsButton", "CloseCredits"}, "", {}, "", 2},
    };
    for (const Case& c : cases) {
        // A new harness per row keeps the clicks, log lines and device calls of one row out of the
        // next.
        testing::Harness fresh;
        register_game_scenes(fresh.engine().scenes());
        fresh.open("MainMenu");
        fresh.tick();
        for (const std::string& t : c.taps) {
            // The marker is not an object's name; it stands in the list of taps for a long hold.
            if (t == kPassTheGate)
                pass_the_gate(fresh);
            else
                fresh.tap(t);
        }
        std::string where = c.taps.back();
        // Every popup is compared, not just the expected one, so a row also fails if a second
        // popup is left open. An empty expectation matches none of the names and so demands that
        // all five are hidden.
        for (const char* popup :
             {"PrivacyPopup", "CreditsPanel", "ExitPopup", "GrownUpsGate", "ThankYou"})
            EXPECT_EQ(fresh.find(popup) != nullptr, c.shows == popup) << where << ": " << popup;
        if (c.device.operation.empty()) {
            EXPECT_EQ(fresh.device().count("open_url"), 0) << where;
        } else {
            EXPECT_EQ(fresh.device().calls().back(), c.device) << where;
        }
        if (!c.log.empty()) {
            EXPECT_TRUE(fresh.logged(c.log)) << where;
        }
        // Counted by hand because clicks() reads the fixture's harness, not this row's.
        int n = 0;
        for (const PlayedSound& p : fresh.audio().played())
            n += p.clip.rfind("sounds/click", 0) == 0;
        EXPECT_EQ(n, c.clicks) << where;
    }
}

TEST_F(Menu, TheGateRefusesTapsAndShortHolds) {
    h.tap("RateButton");
    for (int i = 0; i < 12; ++i) h.tap("GateHold");  // a child mashing it
    h.press(h.screen_of("GateHold"));
    // This hold and the next add up to half a second more than the limit, so the gate would open
    // if it summed them.
    h.seconds(GrownUpsGate::kHoldSeconds - 0.5f);
    h.release();
    h.press(h.screen_of("GateHold"));
    h.seconds(1.0f);  // a second short hold does not add to the first
    h.release();
    EXPECT_TRUE(shown("GrownUpsGate"));
    EXPECT_EQ(h.device().count("open_url"), 0);
    h.back();  // the back key shuts the gate, and only the gate
    EXPECT_FALSE(shown("GrownUpsGate"));
    EXPECT_FALSE(shown("ExitPopup"));
}

TEST_F(Menu, WithoutAnAddressRatingSaysThankYouAndThePrivacyPageStaysInTheGame) {
    // The addresses are emptied after the menu has opened, so the result depends on their being
    // read at the tap and not remembered from the scene's start.
    h.ads().rate_link.clear();
    h.ads().privacy_link.clear();
    h.tap("RateButton");
    pass_the_gate(h);
    EXPECT_TRUE(shown("ThankYou"));
    h.tap("ThankYouClose");
    EXPECT_FALSE(shown("ThankYou"));
    h.tap("PrivacyButton");
    pass_the_gate(h);
    EXPECT_TRUE(shown("PrivacyPopup"));
    EXPECT_NE(h.obj("PrivacyText").get<Text>()->text.find("on this device"), std::string::npos);
    EXPECT_FALSE(shown("VisitSite"));  // no dead address to offer
    EXPECT_EQ(h.device().count("open_url"), 0);
}

TEST_F(Menu, ClicksComeFromTheFirstThreeSoundsAtRandom) {
    MainMenu* menu = MainMenu::instance.get();
    ASSERT_NE(menu, nullptr);
    std::set<std::string> heard;
    // With three equally likely clips, the chance that 60 draws miss a given one is (2/3)^60,
    // about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) menu->SoundsPlay();
    for (const PlayedSound& p : h.audio().played()) heard.insert(p.clip);
    EXPECT_EQ(heard, (std::set<std::string>{"sounds/click1", "sounds/click2", "sounds/click3"}));
    EXPECT_TRUE(h.logged(" Sound Played is = 2"));
}

TEST_F(Menu, ThePramRollsInOnTurningWheelsThenRocks) {
    Object& pram = h.obj("stroller");
    Object& wheel = h.obj("tire1");
    const float start_x = pram.transform.local_position().x;
    h.seconds(0.9f);
    EXPECT_EQ(pram.transform.local_position().x, start_x);  // the 1 s delay
    EXPECT_NE(wheel.transform.local_rotation(), 0.0f);      // the wheels turn from the start
    EXPECT_FALSE(pram.get<Animator>()->enabled());
    // About 3.1 s have now passed; with the 1 s delay, that leaves the roll some 2.1 s to reach
    // its stop.
    h.seconds(2.2f);
    EXPECT_EQ(pram.transform.local_position(), MainMenu::kStrollerStop);
    EXPECT_TRUE(pram.get<Animator>()->enabled());
    // The wheels must stop with the pram: the angle is taken now and has to be the same a second
    // later.
    const float stopped = wheel.transform.local_rotation();
    h.seconds(1.0f);
    EXPECT_EQ(wheel.transform.local_rotation(), stopped);
    EXPECT_EQ(h.obj("Mom").get<Animator>()->current_state(), "Menumom");
    EXPECT_FALSE(h.ads().banner_visible());
}

}  // namespace
}  // namespace nestling
