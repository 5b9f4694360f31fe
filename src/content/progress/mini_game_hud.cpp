/*
 * Lays out the controls shared by the mini-games and connects them to a controller. Clicks on Home
 * and Next go to the controller, and the controller gets Refs to the pieces it shows or updates.
 * The version for a seller builds the same layer and adds the pop-up for too few coins.
 */
#include "content/progress/mini_game_hud.h"

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/progress/achievements_content.h"
#include "content/progress/item_lock.h"
#include "content/progress/reward_board.h"
#include "kit/effects/rocking.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "progress/achievements/achivement_button.h"
#include "progress/coin_counter.h"
#include "progress/selling_controller.h"

namespace nestling {
namespace {

// Just above the reward board's dim.
constexpr int kNextOrder = kRewardBoardOrder + 5;

}  // namespace

MiniGameHud add_mini_game_hud(Scene& s, MiniGame& controller, int sorting_order, HudPieces pieces) {
    Assets& art = s.engine().services().assets();

    // The trophy beside Home waits hidden until the board comes (MiniGame::open_board).
    achievements_overlay(s.engine());
    // The overlay outlives scenes, so the trophy may still be showing from the last one. It has to
    // exist before it can be hidden, hence the call above.
    AchivementButton::Show(s.engine(), false);
    Object& c = ui::canvas(s, "Hud", sorting_order);
    Object& home = ui::action_button(c, "Home", ui::Action::Home, {-565, 325});
    ui::on_click(home, controller, &MiniGame::Home);
    if (pieces.coins) {
        Object& pill = ui::decor(c, "CoinsPill", {505, 330}, {230, 96}, palette::kWhite);
        pill.get<Image>()->corner_radius = 48;
        ui::decor(pill, "CoinPicture", {-70, 0}, {76, 76}, {}, art.picture("ui/coin"));
        // Wide enough for four digits on one line (a balance of 1000 and more).
        Object& count = ui::text(pill, "Coins", shown_coins(s.engine()), {38, 0}, {150, 80}, 52,
                                 palette::kPlum);
        controller.starstext = count.get<Text>()->ref<Text>();
    }

    Object& over_board = ui::canvas(s, "NextLayer", kNextOrder);
    Object& next = ui::action_button(over_board, "Next", ui::Action::Next, {560, -325}, 130);
    next.add<ButtonEffect>();
    ui::on_click(next, controller, &MiniGame::NextBtn);
    next.set_active(false);
    controller.Next = next.ref();

    // Without a board StarsClick is left untouched, and the result's `board` is null, so callers
    // must test it before use.
    if (!pieces.board) return {c, home, next, nullptr};
    Ref<MiniGame> to = controller.ref<MiniGame>();
    // The board's Next gets this callback in place of the board's own way on. It holds a Ref, so a
    // tap after the controller is gone does nothing.
    Object& board = add_reward_board(s, [to] {
        if (MiniGame* m = to.get()) m->go_next();
    });
    controller.StarsClick = board.ref();
    return {c, home, next, &board};
}

MiniGameHud add_mini_game_hud(Scene& s, SellingController& controller, int sorting_order,
                              HudPieces pieces) {
    // The cast picks the MiniGame overload. Without it the call would choose this same function
    // again and never return.
    MiniGameHud hud =
        add_mini_game_hud(s, static_cast<MiniGame&>(controller), sorting_order, pieces);
    add_not_enough_panel(s, controller);
    return hud;
}

}  // namespace nestling
