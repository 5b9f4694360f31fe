// The rewarded modes of the fake decide what scene tests can show, so they are pinned here.
#include "support/fakes/recording_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nestling {
namespace {

TEST(RecordingAds, RewardedCallbacksFollowTheChosenMode) {
    RecordingAds ads;
    std::vector<std::string> earned;
    // The label is copied into the callback because a held reward runs it after this call has
    // returned; the list is captured by reference.
    auto earn = [&](std::string what) { return [&earned, what] { earned.push_back(what); }; };

    ads.ShowRewarded(earn("granted"), "Hub");
    EXPECT_EQ(earned, (std::vector<std::string>{"granted"}));

    ads.rewarded = RecordingAds::Rewarded::offline;
    ads.ShowRewarded(earn("offline"), "Hub");
    // Offline, the request is recorded but its callback is not run, so the list does not grow.
    EXPECT_EQ(earned.size(), 1u);

    ads.rewarded = RecordingAds::Rewarded::hold;
    ads.ShowRewarded(earn("first"), "Hub");
    ads.ShowRewarded(
        [&] {
            earned.push_back("second");
            // This asks for another reward while one is being granted. Two were held, two are
            // released and this one joins, so one remains.
            ads.ShowRewarded(earn("asked while earning"), "Hub");
        },
        "Hub");
    EXPECT_EQ(earned.size(), 1u);
    EXPECT_EQ(ads.held_rewards(), 2);
    EXPECT_TRUE(ads.release_reward());
    EXPECT_TRUE(ads.release_reward());
    EXPECT_EQ(earned, (std::vector<std::string>{"granted", "first", "second"}));
    EXPECT_EQ(ads.held_rewards(), 1);
    ads.drop_held_rewards();
    EXPECT_FALSE(ads.release_reward());
    // Every request counts, whatever became of it: granted, offline, two held and the nested one.
    EXPECT_EQ(ads.count("ShowRewarded"), 5);
    EXPECT_EQ(ads.calls().back(), (RecordedCall{"ShowRewarded", "Hub"}));
}

}  // namespace
}  // namespace nestling
