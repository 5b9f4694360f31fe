/*
 * Runs the choice of dishes in the kitchen and the way from one dish to the next. begin() reads
 * GameManager.LastFeed to decide between a stage and the grid. SelectionOfFood() writes that
 * value, then either opens the stage in place or reloads the scene so that begin() opens it.
 * NextTrue() records the finished dish in CookingNo, and a non-zero CookingNo is what makes the
 * next choice reload. The fruit stage's steps in fruit_plate.cpp work on this same object's
 * fields.
 */
#include "scenes/kitchen/cooking_scene.h"

#include <string>

#include "kit/refs.h"
#include "platform/ads/ad_service.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/services.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achievement_keys.h"
#include "state/game_manager.h"

namespace nestling {

CookingScene::CookingScene() {
    settings.next_opens_board = true;
    settings.coins_every_frame = true;  // this scene refreshes its counter in update()
    settings.achievement = achievement_keys::kKitchen;
}

void CookingScene::begin() {
    Fruitno = 0;
    fruitcounter = 1;
    check = false;
    Engine& e = engine();
    GameManager& gm = GameManager::Instance(e);
    // The stage counters start over on each entry, reloads included. CookingNo is left alone
    // because SelectionOfFood() still has to see that a dish was finished before the reload.
    gm.JuiceCount = 0;
    gm.JuiceCut = 1;
    gm.Cuttingcounter = 0;
    gm.Cutting2counter = 0;
    gm.SoupMakingIs = false;
    gm.Slice = 0;
    gm.AppleSlice = 0;
    e.services().ads().ShowInterstitial(kPlacement);
    e.log().info("cooking tap" + std::to_string(gm.CookingNo));

    const int dish = gm.LastFeed;
    if (stage_panel(dish)) {
        ParticlesPlay();
        TaskPlay();
        show(Grid, false);
        open_stage(dish);
    } else {
        // From the hub, or a dish whose panel is not here: the grid.
        gm.LastFeed = 0;
        show(Grid, true);
        scroll_hint(true);
    }
    start_routine(BabyTalk());
    invoke_after(kBannerDelay, [this] { DelayAdShow(); });
}

// An unknown code and a code whose panel is unset both give an empty Ref, so callers need only one
// test.
Ref<Object> CookingScene::stage_panel(int type) const {
    switch (type) {
        case kFruitPlate:
            return FruitScene;
        case kWarmMilk:
            return MilkBoiling;
        case kSandwich:
            return Sandwich;
        case kSoup:
            return Soup;
        case kJuice:
            return JuiceMaking;
        default:
            return {};
    }
}

void CookingScene::open_stage(int type) {
    if (type == kFruitPlate)
        invoke_after(kFruitDelay, [this] { FruitCuttingOn(); });
    else
        show(stage_panel(type), true);  // its controller starts as it first shows
}

void CookingScene::scroll_hint(bool then_pointer) {
    if (Content.get()) start_routine(scroll_to_end_and_back(then_pointer));
}

Routine CookingScene::scroll_to_end_and_back(bool then_pointer) {
    Tweens& tweens = engine().tweens();
    if (Object* list = Content.get())
        co_await tweens.move_local(*list, kScrolledToEnd, kScrollSeconds).ease(Ease::Linear);
    // Content is looked up again because the list may have gone while the first move was awaited.
    if (Object* list = Content.get())
        co_await tweens.move_local(*list, kScrolledBack, kScrollSeconds).ease(Ease::Linear);
    if (then_pointer) show(ArrowToTap, true);
}

void CookingScene::SelectionOfFood(int type) {
    if (!stage_panel(type)) return;  // no such dish: the grid stays
    GameManager& gm = GameManager::Instance(engine());
    // LastFeed must be written before load(), since begin() reads it after the reload. With the
    // soup done, CookingNo is 5; choosing juice sets LastFeed to 6, reloads, and begin() opens
    // JuiceMaking.
    gm.LastFeed = type;
    SoundsPlay();
    show(Grid, false);
    show(ArrowToTap, false);
    engine().step_finished("dish chosen");
    if (gm.CookingNo != 0)
        engine().scenes().load(kScene);  // opens that stage on its start
    else
        open_stage(type);
}

void CookingScene::NextTrue() {
    show(Next, true);
    step_effects();
    GameManager& gm = GameManager::Instance(engine());
    Tweens& tweens = engine().tweens();
    switch (gm.LastFeed) {
        case kFruitPlate:
            gm.CookingNo = kFruitPlate;
            if (Object* board = CuttingBoard.get())
                tweens.move_local(*board, kBoardGone, kMoveSeconds).ease(Ease::Linear);
            if (Object* plate = Plate.get())
                tweens.move_local(*plate, kPlateGone, kMoveSeconds).ease(Ease::Linear);
            break;
        case kWarmMilk:
            gm.CookingNo = kWarmMilk;
            show(MilkBoiling, false);
            break;
        case kSandwich:
            gm.CookingNo = kSandwich;  // its panel stays shown under the grid
            break;
        case kSoup:
            gm.CookingNo = kSoup;
            show(Soup, false);
            break;
        case kJuice:
            gm.CookingNo = kJuice;
            show(JuiceMaking, false);
            break;
        default:
            break;
    }
    show(Grid, true);
    scroll_hint(false);
    engine().step_finished("dish done");
}

void CookingScene::NextBtn() {
    // A LastFeed still at 5 when begin() next runs would open the soup panel instead of the grid,
    // so both values are cleared before the base class acts.
    GameManager& gm = GameManager::Instance(engine());
    gm.LastFeed = 0;
    gm.CookingNo = 0;
    MiniGame::NextBtn();
}

void CookingScene::board_opened() { engine().services().ads().ShowInterstitial(kPlacement); }

void CookingScene::Home() {
    GameManager& gm = GameManager::Instance(engine());
    gm.LastFeed = 0;
    gm.CookingNo = 0;
    MiniGame::Home();
}

void CookingScene::CrossUnlock() { show(VideoPanel, false); }

// Both waits are inside the loop, so the 6 second pause is followed by the 1 second wait again:
// lines start about 1, 8 and 15 seconds in. With no lines, the loop just keeps waiting.
Routine CookingScene::BabyTalk() {
    for (;;) {
        co_await wait(kMomTalkFirstWait);
        if (!MomExp.empty())
            play(MomExp[static_cast<std::size_t>(
                engine().random().range(0, static_cast<int>(MomExp.size())))]);
        co_await wait(kMomTalkPause);
    }
}

void CookingScene::DelayAdShow() { engine().services().ads().ShowBanner(); }

void CookingScene::update() {
    MiniGame::update();
    if (check) follow_pointer();
}

}  // namespace nestling
