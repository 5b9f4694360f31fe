/*
 * Reads, changes and displays the one saved coin balance. Readers go through total_coins(), so a
 * counter and a price check see the same floor of 0.
 */
#include "progress/coin_counter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "platform/store/store.h"
#include "state/saved_keys.h"

namespace nestling {
namespace {

Routine refresh_forever(Engine& engine, Ref<Text> text) {
    for (;;) {
        // Looked up again on each pass, so an empty reference is skipped and the loop goes on.
        if (Text* t = text.get()) t->text = shown_coins(engine);
        co_await wait(0.01f);
    }
}

}  // namespace

std::string format_coins(int coins) {
    char buf[16];
    // The sign is written apart from the number because "%02d" counts it in the width: -5 would
    // give "-5", not "-05".
    std::snprintf(buf, sizeof buf, coins < 0 ? "-%02d" : "%02d", coins < 0 ? -coins : coins);
    return buf;
}

int total_coins(Engine& engine) {
    return std::max(0, engine.services().store().get_int(saved_keys::kTotalCoins));
}

std::string shown_coins(Engine& engine) { return format_coins(total_coins(engine)); }

void add_coins(Engine& engine, int delta) {
    // In 64 bits, then held to what the store's int keeps: no balance wraps or goes below 0.
    const std::int64_t sum = std::int64_t{total_coins(engine)} + delta;
    // With 30 saved, a delta of -40 sums to -10 and stores 0.
    const std::int64_t held = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max());
    engine.services().store().set_int(saved_keys::kTotalCoins, static_cast<int>(held));
}

void start_coin_counter(Behaviour& owner, Ref<Text> text) {
    owner.start_routine(refresh_forever(owner.engine(), std::move(text)));
}

}  // namespace nestling
