/*
 * Runs the clothes through a loop of timed moves. DressCome raises DressCounter and starts arrive,
 * which makes the iron draggable once the cloth lies still. The ironing surface then calls
 * DressOut, which takes the drag off and starts leave, and leave ends by calling DressCome again.
 * DressCounter picks the cloth in current, so it must not change between an arrival and its
 * DressOut.
 */
#include "scenes/housework/ironing_scene.h"

#include <string>

#include "kit/refs.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achievement_keys.h"
#include "scenes/housework/ironing_drawable_pressing.h"
#include "scenes/housework/ironing_iron_drag.h"

namespace nestling {

IronScene::IronScene() {
    settings.next_scene = "FoldingScene";
    settings.achievement = achievement_keys::kHousework;
}

void IronScene::begin() {
    DressCounter = 0;
    DressCome();
    engine().services().ads().ShowInterstitial(kPlacement);
    // DelayAdShow
    invoke_after(kBannerDelay, [this] { engine().services().ads().ShowBanner(); });
}

Object* IronScene::current() const { return at_number(Dresses, DressCounter); }

void IronScene::DressCome() {
    SoundsPlay();
    ++DressCounter;
    // Five clothes mean a sixth call: it takes the counter to 6 and ends the loop here.
    if (DressCounter > kClothes) {
        show(ArrowPress, false);
        engine().log().info("Press Done");
        step_effects();
        if (Object* arrow = ArrowPress.get()) arrow->transform.set_local_scale({0, 0, 0});
        open_board();
        engine().services().ads().ShowInterstitial(kPlacement);
        engine().step_finished("all ironed");
        return;
    }
    if (Object* cloth = current()) start_routine(arrive(cloth->ref()));
}

Routine IronScene::arrive(Ref<Object> cloth) {
    if (!cloth) co_return;
    co_await engine().tweens().move_local(*cloth, kOnBoard, kArriveSeconds).ease(Ease::Linear);
    // The drag is added only after the 0.6 s slide, so the iron is not handed over while the cloth
    // is still moving.
    DragAdd();
    if (DrawablePressing* surface = DrawablePressing::instance.get()) set_fill(surface->BarFill, 0);
    show(ArrowPress, true);
    engine().step_finished("cloth " + std::to_string(DressCounter) + " here");
}

void IronScene::DragAdd() {
    Object* iron = Iron.get();
    if (!iron) return;
    // An iron that still has its drag keeps it and gets no second one, so DressOut has to remove
    // it before the next cloth can set the iron up afresh.
    if (iron->get<IronDrag>()) {
        engine().log().info("Already Drag");
        return;
    }
    switch_collider(iron, true);
    iron->transform.set_local_position(kIronHome);
    iron->add<IronDrag>();
}

void IronScene::DressOut() {
    if (DressCounter == kBoardAfter) {
        show(Next, true);
        open_board();
    }
    if (Object* iron = Iron.get()) {
        switch_collider(iron, false);
        iron->transform.set_local_position(kIronHome);
        if (auto* drag = iron->get<IronDrag>()) {
            // Put down in the child's hand, it hears no release: it rests as a release leaves
            // it, below the reward board and not steaming.
            drag->put_down();
            drag->destroy();
        }
    }
    show(ArrowPress, false);
    stop(IronSound);
    engine().step_finished("cloth " + std::to_string(DressCounter) + " ironed");
    // The counter still names the ironed cloth here; DressCome raises it only after leave's 0.8 s
    // slide and 1.3 s pause.
    if (Object* cloth = current()) start_routine(leave(cloth->ref()));
}

Routine IronScene::leave(Ref<Object> cloth) {
    if (!cloth) co_return;
    co_await engine().tweens().move_local(*cloth, kAway, kLeaveSeconds).ease(Ease::Linear);
    step_effects();
    co_await wait(kNextClothDelay);
    DressCome();
}

}  // namespace nestling
