/*
 * Checks the coin balance as text, as a running on-screen counter and as arithmetic that stops at
 * its limits. The tests go through add_coins and total_coins but also read or write the
 * "TotalCoins" key directly, so the key, the clamping and the two-digit text are pinned together.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/behaviour.h"

#include "platform/render/widgets.h"
#include "progress/coin_counter.h"
#include "support/harness.h"

namespace nestling {
namespace {

TEST(CoinCounter, FormatsAtLeastTwoDigits) {
    struct Case {
        int coins;
        const char* shown;
    };
    for (const Case c :
         {Case{0, "00"}, Case{5, "05"}, Case{20, "20"}, Case{120, "120"}, Case{-5, "-05"}})
        EXPECT_EQ(format_coins(c.coins), c.shown) << c.coins;
}

TEST(CoinCounter, ShowsTheSavedBalanceWithinATick) {
    testing::Harness h;
    struct Owner : Behaviour {};
    h.add_scene("S", [](Scene& s) {
        s.create("Coins").add<Text>();
        s.create("Controller").add<Owner>();
    });
    h.open("S");
    EXPECT_EQ(total_coins(h.engine()), 0);  // a fresh store
    start_coin_counter(*h.obj("Controller").get<Owner>(), h.obj("Coins").get<Text>()->ref<Text>());
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "00");
    add_coins(h.engine(), 5);
    h.tick();
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "05");
    EXPECT_EQ(h.store().get_int("TotalCoins"), 5);
}

// The balance can neither wrap past the largest int the store keeps nor go below 0, and a stored
// value out of that range reads as the nearest one.
TEST(CoinCounter, TheBalanceSaturatesAtItsLimits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int stored, delta, balance;
    };
    // 2147483640 + 40 would pass kMax, 2147483647, so it stops there, and 30 - 100 stops at 0. A
    // stored -5 counts as 0 before the delta is added, so + 4 gives 4, not -1.
    for (const Case c : {Case{2147483640, 40, kMax}, Case{kMax, 4, kMax}, Case{kMax, -4, kMax - 4},
                         Case{30, -100, 0}, Case{-5, 0, 0}, Case{-5, 4, 4}, Case{20, -20, 0}}) {
        testing::Harness h;
        h.store().set_int("TotalCoins", c.stored);
        if (c.delta != 0) add_coins(h.engine(), c.delta);
        EXPECT_EQ(total_coins(h.engine()), c.balance) << c.stored << " + " << c.delta;
        // With a zero delta only the reading is under test, so the raw key is compared only after
        // a change.
        if (c.delta != 0) {
            EXPECT_EQ(h.store().get_int("TotalCoins"), c.balance);
        }
    }
}

}  // namespace
}  // namespace nestling
