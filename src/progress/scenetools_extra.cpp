/*
 * Runs the reward board from the coins' drop to the next scene. A tap goes through ClickCoin(),
 * which pays into the saved balance and raises two counts: the board's own starts the timer for
 * NextLevel(), and the one shared through GameManager tells update() to close the board. start()
 * must reset the shared count before update() first reads it.
 */
#include "progress/scenetools_extra.h"

#include <string>

#include "kit/appearance.h"
#include "kit/effects/pointer_bob.h"
#include "kit/required.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/board_next_scene.h"
#include "progress/coin_counter.h"
#include "progress/coins_particle.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

constexpr const char* kCoinGroup = "Coinzz";
constexpr const char* kBoardObject = "PizzaCoins";
constexpr Vec3 kCoinsInView{0.0f, -1.0f, 0.0f};  // local position of the dropped coin group
constexpr float kDropSeconds = 0.5f;

std::string coin_name(int num) { return "Coin" + std::to_string(num); }
std::string arrow_name(int num) { return "StarArrow" + std::to_string(num); }

}  // namespace

void ScenetoolsExtra::start() {
    count = 0;
    check = true;
    // Shared beyond this board: a 10 left from an earlier one would already be above kCounterDone
    // and close this board at its first update.
    GameManager::Instance(engine()).CoinCounter = 0;
    Object* coins = engine().find(kCoinGroup);
    if (!coins) return;
    Engine& e = engine();
    // The callback holds the engine, not the board, and adds the pointers' effect only when the
    // drop has ended.
    e.tweens().move_local(*coins, kCoinsInView, kDropSeconds).ease(Ease::Linear).on_complete([&e] {
        for (int num = 1; num <= kCoins; ++num)
            if (Object* arrow = e.find(arrow_name(num))) arrow->add<DownArrowEffect>();
        e.step_finished("board");
    });
}

void ScenetoolsExtra::update() {
    // The board's counter reads what the scene's counter reads on every tick, the tick that
    // closes the board included.
    if (Text* t = CoinsAre.get()) t->text = shown_coins(engine());
    GameManager& gm = GameManager::Instance(engine());
    // Each tap adds 2, so four coins give 8 and keep the board open, while the fifth gives 10,
    // above 9. Clearing check afterwards makes this run once.
    if (check && gm.CoinCounter > kCounterDone) {
        engine().log().info("CoinsGet");
        if (Object* board = engine().find(kBoardObject))
            if (auto* b = required<ScenetoolsExtra>(*board, "reward board")) b->set_enabled(false);
        check = false;
    }
}

void ScenetoolsExtra::ClickCoin(int num) {
    // Coins are numbered from 1 and num - 1 indexes taken_, so the range must be checked first.
    if (num < 1 || num > kCoins) {
        engine().log().content_error("reward board coin " + std::to_string(num) + " of " +
                                     std::to_string(kCoins));
        return;
    }
    // A coin pays once: it is gone after its tap, whatever else is still queued this tick.
    bool& taken = taken_[static_cast<std::size_t>(num - 1)];
    if (taken) return;
    taken = true;

    if (!Appre.empty())
        if (AudioSource* sound = Appre[0].get()) sound->play();
    ++count;
    if (Object* coin = engine().find(coin_name(num))) coin->destroy();
    if (Object* arrow = engine().find(arrow_name(num))) set_tint(*arrow, {1.0f, 1.0f, 1.0f, 0.0f});
    GameManager::Instance(engine()).CoinCounter += kCounterPerCoin;
    play_coins_particle(engine());
    add_coins(engine(), kPayPerCoin);
    // Repeated taps return before the count, so it reaches 5 once and a single timer is armed.
    if (count == kCoins) invoke_after(kNextLevelDelay, [this] { NextLevel(); });
    engine().services().device().vibrate_ms(kVibrateMs);
}

void ScenetoolsExtra::NextClick() { engine().scenes().load("SelectionScene"); }

void ScenetoolsExtra::Home() { engine().scenes().load("SelectionScene"); }

void ScenetoolsExtra::NextLevel() {
    const Scene* here = engine().scenes().active();
    // Without an active scene, -1 matches no chain and leads to the hub.
    engine().scenes().load(scene_after_board(here ? here->build_index() : -1));
}

void switch_on_reward_board(Object* stars_click) {
    // A scene that has no board passes null, and nothing happens.
    if (!stars_click) return;
    if (auto* board = required<ScenetoolsExtra>(*stars_click, "reward board"))
        board->set_enabled(true);
}

}  // namespace nestling
