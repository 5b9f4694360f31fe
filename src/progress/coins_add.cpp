/*
 * Pays a fixed sum into the saved balance at each press, logs the new balance and plays the coin
 * effect.
 */
#include "progress/coins_add.h"

#include <string>

#include "platform/core/engine.h"
#include "progress/coin_counter.h"
#include "progress/coins_particle.h"

namespace nestling {

void CoinsAdd::CoinsAddUp() {
    add_coins(engine(), kCoins);
    engine().log().info("PlayerPref coins wala = " + std::to_string(total_coins(engine())));
    play_coins_particle(engine());
}

}  // namespace nestling
