// Hub entries locked behind a rewarded ad, and the shipped house-ad service.
#include <gtest/gtest.h>

#include "content/common/ui.h"
#include "content/shell/ads_overlay_content.h"
#include "platform/core/services.h"
#include "platform/fx/particle_presets.h"
#include "progress/scenetools_extra.h"
#include "shell/ads_manager.h"
#include "shell/ads_overlay.h"
#include "shell/rewarded_ad_adapter.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Tests the locks on hub entries and the house-ad service that can stand behind them. The lock
// tests build a one-entry hub in which a lock button covers the game's button, and mostly use the
// harness's recording ads, which can grant, hold or refuse a reward. HouseAds puts a real
// AdsManager in the engine's services through use() and hands the place back in TearDown. An
// opened lock is saved as 1 under its object's name, so a second harness on the same data folder
// stands for the next start of the game.
RewardedAdAdapter& add_locked_entry(Scene& s) {
    Object& c = ui::canvas(s, "Canvas", 0);
    Object& entry = ui::button(c, "Entry9", {0, 0}, {300, 300}, {1, 1, 1, 1});
    Object& lock = ui::button(entry, "LockCrawl", {0, 0}, {300, 300}, {0, 0, 0, 0.5f});
    auto& adapter = lock.add<RewardedAdAdapter>();
    adapter.PlacementName = "Hub Lock";
    return adapter;
}

void hub_with_lock(Scene& s) { add_locked_entry(s); }

// Judged by the game's own button, since the lock could vanish while the entry stayed unusable.
bool locked(testing::Harness& h) { return !h.obj("Entry9").get<Button>()->interactable; }

TEST(RewardedLock, OpensForGoodAcrossARestart) {
    testing::Harness first;
    first.add_scene("Hub", hub_with_lock);
    first.open("Hub");
    first.tick();
    EXPECT_TRUE(locked(first));
    first.tap("LockCrawl");
    EXPECT_EQ(first.ads().count("ShowRewarded"), 1);
    // No tick follows the tap: the reward is granted within it and the entry must open at once.
    EXPECT_FALSE(locked(first));
    EXPECT_EQ(first.find("LockCrawl"), nullptr);

    testing::Harness second(1, first.data_dir());  // a new start on the same device
    second.add_scene("Hub", hub_with_lock);
    second.open("Hub");
    second.tick();
    EXPECT_FALSE(locked(second));
    EXPECT_EQ(second.ads().count("ShowRewarded"), 0);
}

TEST(RewardedLock, OfflineLeavesItLocked) {
    testing::Harness h;
    h.ads().rewarded = RecordingAds::Rewarded::offline;
    h.add_scene("Hub", hub_with_lock);
    h.open("Hub");
    h.tick();
    h.tap("LockCrawl");
    EXPECT_TRUE(locked(h));
    // A key that was never written also reads 0, so this holds whether or not the refusal stored
    // anything.
    EXPECT_EQ(h.store().get_int("LockCrawl"), 0);
}

TEST(RewardedLock, ARewardEarnedAfterTheHubIsGoneIsStillSaved) {
    testing::Harness h;
    h.ads().rewarded = RecordingAds::Rewarded::hold;
    h.add_scene("Hub", hub_with_lock);
    h.add_scene("Bath", [](Scene&) {});
    h.open("Hub");
    h.tick();
    h.tap("LockCrawl");
    // Leaving the hub takes the lock and its adapter away while the reward is still pending, so
    // saving it cannot depend on either of them being there.
    h.open("Bath");
    ASSERT_TRUE(h.ads().release_reward());
    EXPECT_EQ(h.store().get_int("LockCrawl"), 1);
}

struct HouseAds : ::testing::Test {
    testing::Harness h;
    // Declared after the harness and therefore destroyed before it, because the manager works on
    // the harness's engine.
    std::unique_ptr<AdsManager> ads;
    void use(AdsManager::Options o) {
        ads = std::make_unique<AdsManager>(h.engine(), o, build_ads_overlay);
        // The services keep only a plain pointer; the fixture stays the owner.
        h.engine().services().ads_ptr = ads.get();
    }
    // Runs before the fixture's members are destroyed, so the engine is not left pointing at a
    // manager that no longer exists.
    void TearDown() override { h.engine().services().ads_ptr = &h.ads(); }
    bool shown(const char* name) { return h.find(name) != nullptr; }
};

TEST_F(HouseAds, InterstitialsArePacedAndCloseAfterThreeSeconds) {
    use({});
    ads->ShowInterstitial("Selection");
    h.tick();
    EXPECT_FALSE(shown("Interstitial"));
    h.seconds(170.0f);
    ads->ShowInterstitial("Selection");
    h.tick();
    EXPECT_FALSE(shown("Interstitial"));  // not in the first three minutes
    // This brings the clock to 180 s, the three minutes that the first interstitial has to wait.
    h.seconds(10.0f);
    ads->ShowInterstitial("SelectionScene");
    h.tick();
    EXPECT_TRUE(shown("Interstitial"));
    EXPECT_FALSE(shown("InterstitialClose"));
    h.seconds(3.0f);
    ASSERT_TRUE(shown("InterstitialClose"));
    // A big round close, not a letter.
    EXPECT_GE(h.obj("InterstitialClose").transform.size().x, 140.0f);
    EXPECT_EQ(h.obj("InterstitialClose").get_in_children<Text>(), nullptr);
    h.tap("InterstitialClose");
    EXPECT_FALSE(shown("Interstitial"));
    // That makes 173 s since the ad appeared and 170 s since it was closed, both under three
    // minutes. The 11 s added below carry both past 180.
    h.seconds(170.0f);
    ads->ShowInterstitial("Hospital Scene");
    h.tick();
    EXPECT_FALSE(shown("Interstitial"));  // too soon after the last
    h.seconds(11.0f);
    ads->ShowInterstitial("Hospital Scene");
    h.tick();
    EXPECT_TRUE(shown("Interstitial"));
}

// A scene celebrating: a one-off effect playing, or the reward board up; the ambient effect
// of the scene's start is not a celebration.
void celebrating_scene(Scene& s) {
    // Plays from the moment the scene opens and is still playing at the last request, which must
    // be granted all the same.
    s.create("Bubbles").add<ParticleSystem>(foam()).play_on_start = true;
    s.create("Confetti").add<ParticleSystem>(celebration(Celebration::Confetti));
    s.create("Coinzz");
    // Starts disabled; the board counts as up only while this component is enabled.
    s.create("PizzaCoins").add<ScenetoolsExtra>().set_enabled(false);
}

TEST_F(HouseAds, NoInterstitialStartsOverACelebration) {
    use({});
    h.add_scene("Party", celebrating_scene);
    h.open("Party");
    // The opening wait is used up first, so a refusal below can come only from the celebration.
    h.seconds(AdsManager::kFirstInterstitialAfter);
    auto request = [&] {
        ads->ShowInterstitial("Party");
        h.tick();
        return shown("Interstitial");
    };
    h.obj("Confetti").get<ParticleSystem>()->play();
    EXPECT_FALSE(request());
    h.seconds(8.0f);  // the confetti is over
    h.obj("PizzaCoins").get<ScenetoolsExtra>()->set_enabled(true);
    EXPECT_FALSE(request());
    h.obj("PizzaCoins").get<ScenetoolsExtra>()->set_enabled(false);
    EXPECT_TRUE(h.obj("Bubbles").get<ParticleSystem>()->is_playing());
    // Granted only moments after two refusals, so a refused request must not restart the pause
    // between ads.
    EXPECT_TRUE(request());
}

TEST_F(HouseAds, TheBannerOffersOtherGamesAndSwallowsTaps) {
    use({});
    int taps = 0;
    h.add_scene("BathScene", [&taps](Scene& s) {
        Object& c = ui::canvas(s, "Canvas", 0);
        // Placed at the banner's own height, so a tap on its centre lands where the banner lies.
        ui::button(c, "UnderBanner", {0, AdsOverlay::kBannerY}, {200, 60}, {1, 1, 1, 1})
            .get<Button>()
            ->add_listener([&taps] { ++taps; });
    });
    h.open("BathScene");
    h.tick();
    // Several rounds, because the offer may differ from one showing to the next and each has to
    // pass.
    for (int round = 0; round < 6; ++round) {
        ads->ShowBanner();
        h.tick();
        ASSERT_TRUE(shown("Banner"));
        EXPECT_NE(h.obj("BannerText").get<Text>()->text.find_first_not_of(' '), std::string::npos);
        // The scene on screen is the bath, and the banner must not offer the game that is already
        // being played.
        EXPECT_EQ(h.obj("BannerText").get<Text>()->text.find("Bath"), std::string::npos);
        // Tapped by screen position, so whatever lies on top there receives it.
        h.tap(h.screen_of("UnderBanner"));
        ads->HideBanner();
        h.tick();
    }
    EXPECT_EQ(taps, 0);
}

TEST(AdFree, ALockOpensAtOnceWithItsCelebrationAndStaysOpen) {
    // Made outside the loop so that both runs share one store; everything else is built anew in
    // each.
    testing::TempDir data;
    for (int run = 0; run < 2; ++run) {
        testing::Harness h(1, data.path());
        AdsManager ads(h.engine(), {.ads_on = false}, build_ads_overlay);
        h.engine().services().ads_ptr = &ads;
        h.add_scene("Hub", [](Scene& s) {
            RewardedAdAdapter& lock = add_locked_entry(s);
            Object& fx = s.create("OpenEffect");
            lock.OpenEffect =
                fx.add<ParticleSystem>(celebration(Celebration::Stars)).ref<ParticleSystem>();
        });
        h.open("Hub");
        h.tick();
        // Only the first run taps the lock. The second finds the entry open purely from what the
        // first one saved.
        if (run == 0) {
            EXPECT_TRUE(locked(h));
            h.tap("LockCrawl");
            EXPECT_FALSE(locked(h));
            EXPECT_TRUE(h.obj("OpenEffect").get<ParticleSystem>()->is_playing());
            EXPECT_EQ(h.find("ToastText"), nullptr);  // no false "no internet"
        }
        EXPECT_FALSE(locked(h));  // and on the next start
        EXPECT_EQ(h.store().get_int("LockCrawl"), 1);
        // The manager is destroyed at the end of each pass, before the harness, so the services
        // are pointed back at the recording ads first.
        h.engine().services().ads_ptr = &h.ads();
    }
}

TEST_F(HouseAds, RewardedCountsDownThenCallsBackOnce) {
    use({});
    int rewards = 0;
    ads->ShowRewarded([&] { ++rewards; }, "Hub");
    h.tick();
    EXPECT_TRUE(shown("RewardedPanel"));
    h.seconds(2.9f);
    EXPECT_EQ(rewards, 0);
    // The total is now just over 3.1 s, so the reward has to fall between 2.9 s and that.
    h.seconds(0.2f);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(shown("RewardedPanel"));
    // A wait longer than the countdown itself, to catch a callback that fires again.
    h.seconds(5.0f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAds, OfflineShowsTheMessageAndNeverCallsBack) {
    {
        AdsManager::Options o{.ads_on = true, .offline = true};
        use(o);
        int rewards = 0;
        ads->ShowRewarded([&] { ++rewards; }, "Hub");
        h.tick();
        // A fatal check, because the next line reads the text of the object found here.
        ASSERT_NE(h.find("ToastText"), nullptr);
        EXPECT_EQ(h.obj("ToastText").get<Text>()->text, "Sorry, No Internet Connection!");
        h.seconds(5.0f);
        EXPECT_EQ(rewards, 0);
        EXPECT_FALSE(shown("Toast"));
        h.engine().try_find("AdsOverlay")->destroy();
        h.tick();
    }
}

TEST_F(HouseAds, AddressesAreSettingsThatNoneAreUntilConfigured) {
    use({});
    EXPECT_EQ(ads->PrivacyPolicy(), "");
    EXPECT_EQ(ads->RateUsLink(), "");
    ads->VisitPrivacyPolicy();
    EXPECT_EQ(h.device().count("open_url"), 0);  // nothing dead is opened
    // Written after the manager was built, so it must read its settings at each request and not
    // once at the start.
    h.store().set_string(AdsManager::kRateKey, "https://example.org/rate");
    h.store().set_string(AdsManager::kPrivacyKey, "https://example.org/privacy");
    EXPECT_EQ(ads->RateUsLink(), "https://example.org/rate");
    ads->VisitPrivacyPolicy();
    EXPECT_EQ(h.device().calls().back(), (RecordedCall{"open_url", "https://example.org/privacy"}));
}

}  // namespace
}  // namespace nestling
