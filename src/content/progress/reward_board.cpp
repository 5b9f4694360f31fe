/*
 * Builds the reward board: a group of card, coins, counter and buttons parked above the screen,
 * and a separate holder with the behaviour that runs it. Taps on coins and on Home go to that
 * behaviour, while Next goes either to it or to the caller's function. The behaviour starts
 * disabled, so building the board does not yet begin the reward.
 */
#include "content/progress/reward_board.h"

#include <string>
#include <utility>
#include <vector>

#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "kit/effects/blinks.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/particle_presets.h"
#include "progress/coins_particle.h"
#include "progress/scenetools_extra.h"

namespace nestling {
namespace {

// The coin group waits this far above its place, off the top of the screen.
constexpr float kWaitingHeight = 820.0f;
constexpr float kCoinSpacing = 140.0f;

// Coin 3 is the middle: number 1 lands at x -280, 3 at 0 and 5 at 280. Another number of coins
// needs a new middle to stay centred. The number also goes to ClickCoin, so it counts from 1 there
// too.
void add_coin(Object& group, ScenetoolsExtra& board, Assets& art, int num) {
    const float x = static_cast<float>(num - 3) * kCoinSpacing;
    Object& coin = ui::button(group, "Coin" + std::to_string(num), {x, -20}, {124, 124},
                              palette::kWhite, "", art.picture("ui/coin"));
    Ref<ScenetoolsExtra> on = board.ref<ScenetoolsExtra>();
    coin.get<Button>()->add_listener([on, num] {
        if (ScenetoolsExtra* b = on.get()) b->ClickCoin(num);
    });
    ui::image(group, "StarArrow" + std::to_string(num), {x, 82}, {76, 76}, palette::kWhite,
              art.picture("ui/point_down"));
}

}  // namespace

Object& add_reward_board(Scene& s, std::function<void()> next_way) {
    Assets& art = s.engine().services().assets();
    Object& canvas = ui::canvas(s, "RewardBoard", kRewardBoardOrder);

    Object& holder = canvas.create_child("PizzaCoins");
    auto& board = holder.add<ScenetoolsExtra>();
    // Off until the board is wanted; nothing in this function enables it.
    board.set_enabled(false);
    board.Appre.push_back(add_sound(holder, "CoinTapSound", "sounds/coin"));

    Object& group = canvas.create_child("Coinzz");
    group.transform.set_rect({1280, 800});
    // At y 820 the lower edge of the 800 high group is at 420, above the screen's upper edge at
    // 400, so the dim and the card are both out of sight.
    group.transform.set_local_position({0, kWaitingHeight, 0});
    // The helper's references last as long as this call, so use it for building here and never
    // store it in a listener.
    auto picture = [&](const char* name, Vec2 at, Vec2 size, const char* path) -> Object& {
        return ui::image(group, name, at, size, palette::kWhite, art.picture(path));
    };
    // The dim layer comes down with the card and keeps taps off the scene behind it.
    ui::image(group, "BoardDim", {0, 0}, {1280, 800}, palette::kShade);
    picture("BoardPanel", {0, -10}, {760, 560}, "ui/panel");
    picture("BoardTrophy", {0, 250}, {150, 150}, "ui/trophy");
    for (Vec2 at : {Vec2{-110, 270}, Vec2{115, 230}})
        picture("BoardSparkle", at, {56, 56}, "emoji/sparkles").add<Blink2>();
    ui::text(group, "BoardTitle", "Tap the coins!", {0, 165}, {640, 70}, 56, palette::kPlum);
    // The coins come after the panel picture so that they lie on top of it.
    for (int num = 1; num <= ScenetoolsExtra::kCoins; ++num) add_coin(group, board, art, num);

    picture("BoardCoinIcon", {-60, -150}, {64, 64}, "ui/coin");
    Object& counter = ui::text(group, "BoardCoins", "00", {40, -150}, {160, 64}, 52, palette::kInk);
    board.CoinsAre = counter.get<Text>()->ref<Text>();

    Ref<ScenetoolsExtra> on = board.ref<ScenetoolsExtra>();
    Object& home = ui::action_button(group, "BoardHome", ui::Action::Home, {-200, -200});
    home.get<Button>()->add_listener([on] {
        if (ScenetoolsExtra* b = on.get()) b->Home();
    });
    Object& next = ui::action_button(group, "BoardNext", ui::Action::Next, {200, -200});
    // A caller's function replaces NextClick and does not run beside it. An empty one leaves the
    // board to lead on by itself.
    if (next_way) {
        next.get<Button>()->add_listener(std::move(next_way));
    } else {
        next.get<Button>()->add_listener([on] {
            if (ScenetoolsExtra* b = on.get()) b->NextClick();
        });
    }

    // Made in the scene and not under the group, so it stays near the middle of the view while the
    // group waits above. Its order, 10 over the board's, draws the coins in front of the card.
    Object& fountain = s.create(kCoinsParticle);
    fountain.transform.set_position({0, -0.5f, 0});
    fountain.add<ParticleSystem>(coin_burst(), std::vector<Sprite>{art.picture("ui/coin")})
        .sorting_order = kRewardBoardOrder + 10;
    // Returns the holder with the behaviour, not the canvas or the sliding group, which is the
    // holder's sibling.
    return holder;
}

}  // namespace nestling
