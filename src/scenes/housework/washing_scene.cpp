/*
 * Leads the washing from the detergent to the pegged clothes as a chain of steps, one opening the
 * next. Many slides and swings end in a callback or a resumed routine that switches on the next
 * button, hint or drag. doorcount and counter tell a first call from a second and suitcount counts
 * the clothes unloaded, while the snap items keep their counts in GameManager, which begin must
 * zero before any drag is added. vibrating_ is how OnMachine ends the buzz loop.
 */
#include "scenes/housework/washing_scene.h"

#include <string>

#include "kit/effects/rocking.h"
#include "kit/refs.h"
#include "platform/ads/ad_service.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"
#include "progress/achievements/achievement_keys.h"
#include "scenes/housework/washing_drags.h"
#include "scenes/housework/washing_targets.h"
#include "state/game_manager.h"

namespace nestling {
namespace {

// Where the baskets and the bottle go (local positions, canvas units), and how long they take.
constexpr Vec3 kBasketIn{363.0f, -148.0f, 0.0f};
constexpr Vec3 kBasketOut{1118.0f, -135.0f, 0.0f};
constexpr Vec3 kBasket2In{363.0f, -198.0f, 0.0f};
constexpr Vec3 kBasket2Out{1540.0f, -223.0f, 0.0f};
constexpr Vec3 kBasket3In{10.0f, -150.0f, 0.0f};
constexpr Vec3 kBasket3Out{1118.0f, -198.0f, 0.0f};
constexpr Vec3 kBirdRight{1382.0f, 229.0f, 0.0f};
constexpr Vec3 kBirdLeft{-1322.0f, 229.0f, 0.0f};
constexpr float kBottleFlight = 1.0f;
constexpr float kBasketComesAfter = 0.5f;
constexpr float kBasketEntry = 0.5f;
constexpr float kBasketMove = 1.0f;
constexpr float kDoorSwing = 0.6f;
constexpr float kFoamUp = 1.97f;
constexpr float kFoamDown = 1.1f;
constexpr float kBirdCrossing = 9.0f;
constexpr float kYardBasketAfter = 1.5f;
constexpr Vec2 kPegBox{1.0f, 1.0f};  // world units

constexpr Color kFoam{1.0f, 1.0f, 1.0f, 1.0f};

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// Starts a linear move and hands back the tween, so a caller can chain on_complete or await it in
// a routine.
TweenHandle slide(Object& o, Vec3 to, float seconds) {
    return o.engine().tweens().move_local(o, to, seconds).ease(Ease::Linear);
}

// The button of a machine part: on the part or in a child (a part whose picture must not grey
// out while its button is off keeps the button in a child of its own).
void switch_button(const Ref<Object>& part, bool on) {
    // A part left unset is passed over in silence, but a part without a button is logged as a
    // content error.
    Object* o = part.get();
    if (!o) return;
    if (auto* b = o->get_in_children<Button>())
        b->interactable = on;
    else
        o->engine().log().content_error("\"" + o->name + "\" has no button");
}

}  // namespace

// --- Start --------------------------------------------------------------------------------------

CloseWashing::CloseWashing() {
    settings.click_on_buttons = false;
    settings.achievement = achievement_keys::kHousework;
}

void CloseWashing::begin() {
    counter = 0;
    doorcount = 0;
    suitcount = 0;
    GameManager& run = GameManager::Instance(engine());
    ++run.SceneCounter;
    // The drags test these for equality with kClothes, so a count left at 6 would make the next
    // item 7 and its step would never end.
    run.Pinno = 0;
    run.Dryno = 0;
    run.suitno = 0;
    engine().services().ads().ShowInterstitial(kPlacement);
    invoke_after(kBannerDelay, [this] { DelayAdShow(); });
}

void CloseWashing::DelayAdShow() { engine().services().ads().ShowBanner(); }

// --- Detergent ----------------------------------------------------------------------------------

void CloseWashing::DrawerOpen() {
    play(Drawropensound);
    show(ArrowOfDrawer, false);
    switch_button(Drawer1, false);
    show(Drawer1, false);
    set_alpha(Drawer1.get(), 0.0f);
    show(Drawer2, true);
    set_alpha(Drawer2.get(), 1.0f);
    engine().step_finished("drawer opened");
    Object* bottle = Cleaner.get();
    if (!bottle) return;
    // The drawer's target is looked up when the flight ends, not when it starts, so one that has
    // gone by then is simply skipped.
    slide(*bottle, PowderCol::kPouringAt, kBottleFlight).on_complete([] {
        if (PowderCol* drawer = PowderCol::instance.get()) drawer->surfADD();
    });
}

void CloseWashing::DrawerCloseTime() {
    show(ArrowOfDrawer, true);
    switch_button(Drawer2, true);
    engine().step_finished("detergent in");
}

void CloseWashing::DrawerClose() {
    set_alpha(LayerDetergent.get(), 0.0f);
    play(Drawropensound);
    show(ArrowOfDrawer, false);
    switch_button(Drawer2, false);
    set_alpha(Drawer2.get(), 0.0f);
    show(Drawer1, true);
    set_alpha(Drawer1.get(), 1.0f);
    engine().step_finished("drawer closed");
    // The basket stands in place 1 s after the drawer closes: 0.5 s of waiting, then a 0.5 s
    // slide.
    invoke_after(kBasketComesAfter, [this] { BasketCome(); });
}

// --- Loading the drum ---------------------------------------------------------------------------

void CloseWashing::BasketCome() {
    Object* basket = Basket.get();
    if (!basket) return;
    // The clothes get their drags only when the basket has stopped. They share one arrow as their
    // hint, which LaundryDrag hides and shows.
    slide(*basket, kBasketIn, kBasketEntry).on_complete([this] {
        show(BucketArrow1, true);
        for (const Ref<Object>& cloth : suit)
            if (Object* c = cloth.get()) c->add<DecorationDrag>().settings.hint = BucketArrow1;
        engine().step_finished("basket here");
    });
}

void CloseWashing::BasketOut() {
    show(BucketArrow1, false);
    Object* basket = Basket.get();
    if (!basket) return;
    // The last cloth's DecorationDrag leads here; the door's button waits until the basket is out
    // of the way.
    slide(*basket, kBasketOut, kBasketMove).on_complete([this] {
        show(DoorArrow1, true);
        switch_button(Door, true);
        engine().step_finished("drum loaded");
    });
}

// --- Washing ------------------------------------------------------------------------------------

void CloseWashing::CloseDoor() {
    play(CLoseDoorSound);
    // The button goes off on both calls and nothing here turns it on again after the first, so the
    // second call, the one that opens the door, comes from OnMachine.
    switch_button(Door, false);
    if (doorcount >= 2) return;
    ++doorcount;
    if (doorcount == 1) {
        show(DoorArrow1, false);
        start_routine(door_shuts());
    } else {
        ParticlesPlay();
        TaskPlay();
        AppreciationPlay();
        start_routine(door_opens());
    }
}

Routine CloseWashing::door_shuts() {
    Object* door = Door.get();
    if (!door) co_return;
    co_await engine().tweens().scale_local(*door, kDoorShut, kDoorSwing).ease(Ease::Linear);
    show(MachinOnArrow, true);
    if (Button* on = On.get()) on->interactable = true;
    engine().step_finished("door shut");
}

Routine CloseWashing::door_opens() {
    Object* door = Door.get();
    if (!door) co_return;
    co_await engine().tweens().scale_local(*door, kDoorOpen, kDoorSwing).ease(Ease::Linear);
    // The foam's fade is not awaited: its 1.1 s run alongside the basket's 1 s slide, which is
    // what the clothes wait for.
    if (Object* foam = Bubbles.get())
        if (auto* s = foam->get<SpriteRenderer>()) engine().tweens().fade(*s, 0.0f, kFoamDown);
    Object* basket = Basket2.get();
    if (!basket) co_return;
    co_await slide(*basket, kBasket2In, kBasketMove);
    show(BucketArrow2, true);
    for (int n = 1; n <= kClothes; ++n) {
        // The washed clothes are the drum's slots, suit1a to suit6a, filled earlier by
        // DecorationDrag; a name that is not found is left out.
        Object* cloth = engine().find(numbered("suit", n) + "a");
        if (!cloth) continue;
        cloth->add<SuitDrag>().settings.hint = BucketArrow2;
        cloth->add<BoxCollider2D>();  // fits the cloth
    }
    engine().step_finished("door open");
}

void CloseWashing::OnMachine() {
    Button* on = On.get();
    // The first press starts the wash and the second ends it; a further one does nothing.
    if (counter >= 2) return;
    ++counter;
    if (on) on->interactable = false;
    show(MachinOnArrow, false);
    Object* machine = Machine.get();
    if (counter == 1) {
        play(MachineSound);
        show(starshine, true);
        if (on) set_alpha(&on->object(), 1.0f);
        switch_animation(machine, true);
        start_routine(WashingStart());
        engine().step_finished("machine on");
        return;
    }
    show(starshine, false);
    stop(MachineSound);
    vibrating_ = false;  // the coin counter, also a sequence of ours, goes on
    stop(MachineAlarm);
    if (on) set_alpha(&on->object(), 0.0f);
    switch_animation(machine, false);
    // doorcount is 1 once the door has been shut, so this call is the second and opens it.
    CloseDoor();
    if (ParticleSystem* p = bubble.get()) p->stop();
    engine().step_finished("machine off");
}

Routine CloseWashing::WashingStart() {
    vibrating_ = true;
    start_routine(MachineVibrate());
    if (Object* foam = Bubbles.get())
        if (auto* s = foam->get<SpriteRenderer>()) engine().tweens().color(*s, kFoam, kFoamUp);
    // Each drum slot takes the picture of its own number: suit3a gets Suit/3.
    Assets& art = engine().services().assets();
    for (int n = 1; n <= kClothes; ++n)
        set_picture(engine().find(numbered("suit", n) + "a"), art.picture(numbered("Suit/", n)));
    co_await wait(kBubblesAfter);
    if (ParticleSystem* p = bubble.get()) p->play();
    co_await wait(kWashRest);
    // The button stays off through both waits, so a second press can't cut the wash short.
    if (Button* on = On.get()) on->interactable = true;
    play(MachineAlarm);
    show(MachinOnArrow, true);
    engine().step_finished("washed");
}

Routine CloseWashing::MachineVibrate() {
    while (vibrating_) {
        co_await wait(kVibratePeriod);
        // The flag may be cleared during the wait; testing it again here spares a late buzz after
        // the machine is off.
        if (!vibrating_) co_return;
        engine().services().device().vibrate();
    }
}

// --- Unloading ----------------------------------------------------------------------------------

void CloseWashing::ClothInBasket2() {
    ++suitcount;
    engine().step_finished("cloth in basket " + std::to_string(suitcount));
    // The arrow returns after clothes 1 to 5; after the sixth the basket leaves, and the yard
    // opens when its slide ends.
    if (suitcount != kClothes) {
        show(BucketArrow2, true);
        return;
    }
    show(BucketArrow2, false);
    Object* basket = Basket2.get();
    if (!basket) return;
    slide(*basket, kBasket2Out, kBasketMove).on_complete([this] { DryingOn(); });
}

// --- The yard -----------------------------------------------------------------------------------

void CloseWashing::DryingOn() {
    TaskPlay();
    show(Door, false);
    show(Canvas2, true);
    start_routine(Birdsflying());
    engine().step_finished("yard");
    invoke_after(kYardBasketAfter, [this] { Basket2Come(); });
}

Routine CloseWashing::Birdsflying() {
    Object* bird = Bird.get();
    if (!bird) co_return;
    // The loop has no end of its own: 9 s to the right, mirror, 9 s to the left, mirror back, so
    // 18 s a round.
    for (;;) {
        co_await slide(*bird, kBirdRight, kBirdCrossing);
        bird->transform.set_local_scale({-1.0f, 1.0f, 1.0f});
        co_await slide(*bird, kBirdLeft, kBirdCrossing);
        bird->transform.set_local_scale({1.0f, 1.0f, 1.0f});
    }
}

void CloseWashing::Basket2Come() {
    // The basket moved here is Basket3, whatever the method's name says. It arrives 2.5 s after
    // the yard opens: 1.5 s of delay and 1 s of slide.
    Object* basket = Basket3.get();
    if (!basket) return;
    slide(*basket, kBasket3In, kBasketMove).on_complete([this] {
        TaskPlay();
        show(ArrowToDry, true);
        for (int n = 1; n <= kClothes; ++n) {
            Object* cloth = engine().find(numbered("s", n));
            if (!cloth) continue;
            cloth->add<DryingDrag>().settings.hint = ArrowToDry;
            cloth->add<BoxCollider2D>();
        }
        engine().step_finished("clothes to hang");
    });
}

void CloseWashing::Basket3Out() {
    TaskPlay();
    // Next is offered before the pegs come out, so the pegs can be left undone.
    show(Next, true);
    Object* basket = Basket3.get();
    if (!basket) return;
    slide(*basket, kBasket3Out, kBasketMove).on_complete([this] {
        show(ArrowForPins, true);
        for (int n = 1; n <= kClothes; ++n) {
            Object* peg = engine().find(numbered("pin", n));
            if (!peg) continue;
            peg->add<DryingDrag2>().settings.hint = ArrowForPins;
            peg->add<BoxCollider2D>(kPegBox);
            peg->add<ButtonEffect>();
        }
        engine().step_finished("pegs out");
    });
}

void CloseWashing::NextTrueTime() {
    // Reached when the sixth peg is placed. It opens the board but loads nothing; leaving is up to
    // Next or Home.
    show(ArrowForPins, false);
    open_board();
    engine().services().ads().ShowInterstitial(kPlacement);
}

// --- Leaving ------------------------------------------------------------------------------------

void CloseWashing::leave_for_hub() {
    // Each part of this search may come up empty, and the hub loads all the same; the layer's
    // order is set before the load.
    if (Object* handler = engine().try_find("Achievement Handler"))
        if (Object* layer = child(handler, 0))
            if (auto* c = layer->get<Canvas>()) c->sorting_order = kAchievementsLayerOrder;
    engine().scenes().load(kHub);
}

void CloseWashing::NextBtn() { leave_for_hub(); }

void CloseWashing::Home() { leave_for_hub(); }

}  // namespace nestling
