#include "scenes/housework/suitcase_packing.h"

#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "progress/coin_counter.h"
#include "progress/scenetools_extra.h"
#include "shell/game_manager.h"

namespace nestling {
namespace {

constexpr std::size_t kHint = 0;
constexpr const char* kHub = "SelectionScene";

void show_child(Object* o, std::size_t index, bool shown) {
    if (!o) return;
    if (Object* c = o->child(index)) c->set_active(shown);
    else o->engine().log().content_error("\"" + o->name + "\" has no child " +
                                         std::to_string(index));
}

}  // namespace

// --- The controller -----------------------------------------------------------------------------

void Packing::start() {
    instance = ref<Packing>();
    GameManager::Instance(engine()).bagint = 0;
    engine().services().ads().HideBanner();
    engine().services().ads().ShowInterstitial(kPlacement);
    start_coin_counter(*this, starstext);
}

void Packing::on_destroy() {
    if (instance.get() == this) instance.reset();
}

void Packing::Picked() {
    show(Arrow, false);
    if (GameManager::Instance(engine()).bagint == 0) show_child(Item1.get(), kHint, false);
}

void Packing::Dropped() {
    if (GameManager::Instance(engine()).bagint == 0) show_child(Item1.get(), kHint, true);
}

void Packing::Packed() {
    AppreciationPlay();
    TaskPlay();
    ParticlesPlay();
    int& packed = GameManager::Instance(engine()).bagint;
    ++packed;
    if (packed == 1) show_child(Item1.get(), kHint, false);
    engine().step_finished("packed " + std::to_string(packed));
    if (packed != kItems) return;
    show(Arrow, false);
    show(OpenLid, false);
    show(closeLid, true);
    switch_on_reward_board(StarsClick.get());
    show(Next, true);
    engine().log().info("Done");
}

void Packing::Nextbtn() {
    TaskPlay();
    ++NextCount;
    engine().scenes().load(kHub);
    engine().services().ads().ShowInterstitial(kPlacement);
}

void Packing::Home() {
    TaskPlay();
    engine().scenes().load(kHub);
}

// --- The items ----------------------------------------------------------------------------------

PackingDrag::PackingDrag() {
    settings.held_order = kHeldOrder;
    settings.pause_tweens = false;
    raise_slot = false;
}

void PackingDrag::pressed() {
    if (Packing* p = Packing::instance.get()) p->Picked();
}

void PackingDrag::released() {
    if (Packing* p = Packing::instance.get()) p->Dropped();
}

void PackingDrag::placed(Object& slot) {
    set_sorting_order(slot, kPackedOrder);
    if (Packing* p = Packing::instance.get()) p->Packed();
}

}  // namespace nestling
