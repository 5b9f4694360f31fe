// Hub entries locked behind a rewarded ad, and the shipped house-ad service.
#include <gtest/gtest.h>

#include "content/common/ui.h"
#include "content/shell/ads_overlay_content.h"
#include "platform/core/services.h"
#include "shell/ads_manager.h"
#include "shell/ads_overlay.h"
#include "shell/rewarded_ad_adapter.h"
#include "support/harness.h"

namespace nestling {
namespace {

void hub_with_lock(Scene& s) {
    Object& c = ui::canvas(s, "Canvas", 0);
    Object& entry = ui::button(c, "Entry9", {0, 0}, {300, 300}, {1, 1, 1, 1});
    Object& lock = ui::button(entry, "LockCrawl", {0, 0}, {300, 300}, {0, 0, 0, 0.5f});
    lock.add<RewardedAdAdapter>().PlacementName = "Hub Lock";
}

bool locked(testing::Harness& h) { return !h.obj("Entry9").get<Button>()->interactable; }

TEST(RewardedLock, OpensForGoodAcrossARestart) {
    testing::Harness first;
    first.add_scene("Hub", hub_with_lock);
    first.open("Hub");
    first.tick();
    EXPECT_TRUE(locked(first));
    first.tap("LockCrawl");
    EXPECT_EQ(first.ads().count("ShowRewarded"), 1);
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
    h.open("Bath");
    ASSERT_TRUE(h.ads().release_reward());
    EXPECT_EQ(h.store().get_int("LockCrawl"), 1);
}

struct HouseAds : ::testing::Test {
    testing::Harness h;
    std::unique_ptr<AdsManager> ads;
    void use(AdsManager::Options o) {
        ads = std::make_unique<AdsManager>(h.engine(), o, build_ads_overlay);
        h.engine().services().ads_ptr = ads.get();
    }
    void TearDown() override { h.engine().services().ads_ptr = &h.ads(); }
    bool shown(const char* name) { return h.find(name) != nullptr; }
};

TEST_F(HouseAds, InterstitialsArePacedAndCloseAfterThreeSeconds) {
    use({});
    ads->ShowInterstitial("Selection");
    h.tick();
    EXPECT_FALSE(shown("Interstitial"));  // not in the first minute
    h.seconds(60.0f);
    ads->ShowInterstitial("SelectionScene");
    h.tick();
    EXPECT_TRUE(shown("Interstitial"));
    EXPECT_FALSE(shown("InterstitialClose"));
    h.seconds(3.0f);
    ASSERT_TRUE(shown("InterstitialClose"));
    h.tap("InterstitialClose");
    EXPECT_FALSE(shown("Interstitial"));
    h.seconds(30.0f);
    ads->ShowInterstitial("Hospital Scene");
    h.tick();
    EXPECT_FALSE(shown("Interstitial"));  // too soon after the last
    h.seconds(31.0f);
    ads->ShowInterstitial("Hospital Scene");
    h.tick();
    EXPECT_TRUE(shown("Interstitial"));
}

TEST_F(HouseAds, RewardedCountsDownThenCallsBackOnce) {
    use({});
    int rewards = 0;
    ads->ShowRewarded([&] { ++rewards; }, "Hub");
    h.tick();
    EXPECT_TRUE(shown("RewardedPanel"));
    h.seconds(2.9f);
    EXPECT_EQ(rewards, 0);
    h.seconds(0.2f);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(shown("RewardedPanel"));
    h.seconds(5.0f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAds, OfflineShowsTheMessageAndNeverCallsBack) {
    for (AdsManager::Options o : {AdsManager::Options{true, true}, AdsManager::Options{false, false}}) {
        use(o);
        int rewards = 0;
        ads->ShowRewarded([&] { ++rewards; }, "Hub");
        h.tick();
        ASSERT_NE(h.find("ToastText"), nullptr);
        EXPECT_EQ(h.obj("ToastText").get<Text>()->text, "Sorry, No Internet Connection!");
        h.seconds(5.0f);
        EXPECT_EQ(rewards, 0);
        EXPECT_FALSE(shown("Toast"));
        h.engine().try_find("AdsOverlay")->destroy();
        h.tick();
    }
}

TEST_F(HouseAds, AddressesAreSettingsWithDefaults) {
    use({});
    EXPECT_EQ(ads->PrivacyPolicy(), AdsManager::kDefaultPrivacy);
    h.store().set_string(AdsManager::kRateKey, "https://example.org/rate");
    EXPECT_EQ(ads->RateUsLink(), "https://example.org/rate");
    ads->VisitPrivacyPolicy();
    EXPECT_EQ(h.device().calls().back(), (RecordedCall{"open_url", AdsManager::kDefaultPrivacy}));
}

}  // namespace
}  // namespace nestling
