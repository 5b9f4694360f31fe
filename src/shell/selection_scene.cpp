/*
 * Sets up the hub on arrival and sends the player on to a chosen game. start() resets the visit
 * counters, plays the babies' animation, starts the strip's glide, and switches the rate-us pacing
 * by a flag that SceneLoad() sets and the menu clears. SceneLoad() turns a button index into a
 * scene name, leaves it in GameManager and loads the loading screen, which reads it there. The car
 * starts when the glide's first half completes, so it depends on Content being present.
 */
#include "shell/selection_scene.h"

#include <array>
#include <string>
#include <utility>

#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/fx/animator.h"
#include "platform/input/input.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achivement_button.h"
#include "progress/coin_counter.h"
#include "shell/grown_ups_gate.h"
#include "shell/popup_handler.h"
#include "shell/splash.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

// Pairs rather than array positions, because the indexes have gaps: 13 to 19, 23 and 25 have no
// scene. The size 18 must follow the number of entries; too small does not compile, too large adds
// pairs with index 0 and an empty name.
constexpr std::array<std::pair<int, std::string_view>, 18> kIndexTable{{
    {1, "HospitalScene"},
    {2, "MiniGameCash"},
    {3, "CookingScene"},
    {4, "MomDressing"},
    {5, "BabyRoomDecoration"},
    {6, "BathScene"},
    {7, "ClothWashing"},
    {8, "PressingScene2"},
    {9, "BabyCrawlingMiniGame"},
    {10, "BabyDressing"},
    {11, "DiaperScene"},
    {12, "DrawingSelection"},
    {20, "PlayingScene"},
    {21, "BabyFeeding"},
    {22, "BagPack"},
    {24, "MomSpa"},
    {26, "MomMakeOver"},
    {27, "MomRoomDecoration"},
}};

void spin_forever(Tweens& tw, Object& wheel, float speed) {
    tw.rotate_local(wheel, -90.0f, speed).speed_based().ease(Ease::Linear).loops(-1, Loop::Restart);
}

}  // namespace

std::string_view SelectionScene::scene_of_index(int i) {
    for (const auto& [index, scene] : kIndexTable)
        if (index == i) return scene;
    return {};
}

void SelectionScene::start() {
    instance = ref<SelectionScene>();
    Engine& e = engine();
    AdService& ads = e.services().ads();
    ads.ShowBanner();
    ads.ShowInterstitial("Selection");
    AchivementButton::Show(e, false);
    // Every way out of the feeding scene and the kitchen lands here, the reward board's too, so
    // their visits end here: the next starts with the feeding's first pass, the kitchen's grid.
    GameManager& gm = GameManager::Instance(e);
    gm.feedcounter = false;
    gm.LastFeed = 0;
    gm.CookingNo = 0;

    std::vector<Ref<Object>> babies{Baby};
    babies.insert(babies.end(), Babies.begin(), Babies.end());
    if (babies.size() < 3) e.log().content_error("the hub has fewer than three babies");
    // A bad entry is logged and skipped, so the other babies still play.
    for (const Ref<Object>& b : babies) {
        Object* o = b.get();
        Animator* a = o ? o->get<Animator>() : nullptr;
        if (a)
            a->play("BabySelection");
        else
            e.log().content_error("a hub baby is missing or has no animator");
    }

    if (Object* s = Scroller.get())
        if (auto* view = s->get<ScrollView>()) view->set_enabled(true);

    // The second move starts from the first one's completion, because both drive the same object.
    // The step is reported after both, about 3 + 2 = 5 s after the start.
    if (Object* c = Content.get())
        e.tweens().move_local(*c, kContentFar, 3.0f).ease(Ease::Linear).on_complete([this] {
            drive_car();
            if (Object* content = Content.get())
                engine()
                    .tweens()
                    .move_local(*content, {0, 0, 0}, 2.0f)
                    .ease(Ease::Linear)
                    .on_complete([this] { engine().step_finished("strip"); });
        });

    // PopupHandler_LW counts in on_enable(), so switching it on here is what records a return; the
    // flag is false after Play() in the menu.
    Object* pacing_object = PopUpHandeler.get();
    auto* pacing = pacing_object ? pacing_object->get<PopupHandler_LW>() : nullptr;
    if (pacing)
        pacing->set_enabled(GameManager::Instance(e).CHeckForPanels);
    else
        e.log().content_error("the hub has no PopupHandler_LW");

    start_coin_counter(*this, starstext);
}

void SelectionScene::update() {
    if (engine().input().back_pressed()) Home();
}

void SelectionScene::drive_car() {
    Tweens& tw = engine().tweens();
    for (const Ref<Object>& tire : {tire1, tire2})
        if (Object* t = tire.get()) spin_forever(tw, *t, kWheelSpeed);
    // Each 10 s run starts again from the car's first position; nothing here stops it or the
    // wheels.
    if (Object* c = car.get())
        tw.move_local(*c, kCarGoal, 10.0f).delay(0.1f).ease(Ease::Linear).loops(-1, Loop::Restart);
}

void SelectionScene::SceneLoad(int i) {
    Engine& e = engine();
    GameManager& gm = GameManager::Instance(e);
    const std::string_view scene = scene_of_index(i);
    // Set before the load, because the loading screen copies ScenetoLoad in its start(); index 20,
    // for example, gives "PlayingScene".
    if (!scene.empty()) gm.ScenetoLoad = std::string(scene);
    if (i == 10) e.log().info("Baby Dressing Load");
    // Read by the next hub's start(), when the player comes back.
    gm.CHeckForPanels = true;
    e.scenes().load("Loading");
    e.services().ads().ShowInterstitial("SelectionScene");
}

void SelectionScene::Home() { engine().scenes().load("MainMenu"); }

void SelectionScene::YesRateApp() {
    engine().log().info("Rating Link");
    behind_gate(Gate.get(), [this] {
        open_or_thank(engine(), engine().services().ads().RateUsLink(), ThankYou.get());
    });
}

void SelectionScene::hide(std::size_t popup) {
    Object* p = popup < PopUps.size() ? PopUps[popup].get() : nullptr;
    if (p)
        p->set_active(false);
    else
        engine().log().content_error("the hub has no popup " + std::to_string(popup));
}

// Popups 1 and 2 each have two handlers, so renumbering PopUps means changing both.
void SelectionScene::CrossFull() { hide(0); }
void SelectionScene::Crosshalf() { hide(1); }
void SelectionScene::CrossVideo() { hide(1); }
void SelectionScene::CrossRate() { hide(2); }
void SelectionScene::CrossVideoTemp() { hide(2); }

}  // namespace nestling
