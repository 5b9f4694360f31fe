#include <gtest/gtest.h>
#include "platform/core/behaviour.h"

#include "platform/render/widgets.h"
#include "progress/coin_counter.h"
#include "support/harness.h"

namespace nestling {
namespace {

TEST(CoinCounter, FormatsAtLeastTwoDigits) {
    struct Case { int coins; const char* shown; };
    for (const Case c : {Case{0, "00"}, Case{5, "05"}, Case{20, "20"}, Case{120, "120"}, Case{-5, "-05"}})
        EXPECT_EQ(format_coins(c.coins), c.shown) << c.coins;
}

TEST(CoinCounter, ShowsTheSavedBalanceWithinATick) {
    testing::Harness h;
    struct Owner : Behaviour {};
    h.add_scene("S", [](Scene& s) { s.create("Coins").add<Text>(); s.create("Controller").add<Owner>(); });
    h.open("S");
    EXPECT_EQ(total_coins(h.engine()), 0);  // a fresh store
    start_coin_counter(*h.obj("Controller").get<Owner>(), h.obj("Coins").get<Text>()->ref<Text>());
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "00");
    add_coins(h.engine(), 5);
    h.tick();
    EXPECT_EQ(h.obj("Coins").get<Text>()->text, "05");
    EXPECT_EQ(h.store().get_int("TotalCoins"), 5);
}

}  // namespace
}  // namespace nestling
