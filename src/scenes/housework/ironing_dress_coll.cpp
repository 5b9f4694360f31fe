/*
 * Fades a crumpled picture step by step for as long as contact lasts. The first contact in hit
 * hides the hint, starts the buzz loop and already takes one fade step; touching repeats the step
 * through the shared press. The picture's own alpha records the progress, while count feeds the
 * bar. When press finds the alpha below 0 it stops the effects and calls IronScene::DressOut.
 */
#include "scenes/housework/ironing_dress_coll.h"

#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "scenes/housework/ironing_scene.h"

namespace nestling {
namespace {

Image* overlay_image(const Object& overlay) { return overlay.get<Image>(); }

}  // namespace

DressColl::DressColl() : DropTarget(Who().own_name("DressColl").other_tag("suit")) {}

void DressColl::start() {
    instance = ref<DressColl>();
    count = 0;
}

void DressColl::on_destroy() {
    if (instance.get() == this) instance.reset();
}

// press uses the overlay's Image without testing it, so an object that has none must be turned
// down here.
bool DressColl::answers(const Object& other) const {
    return DropTarget::answers(other) && overlay_image(other);
}

void DressColl::hit(Collider& overlay) {
    engine().log().info("Dress collide");
    if (IronScene* scene = IronScene::instance.get()) show(scene->ArrowPress, false);
    if (Object* arrow = engine().try_find("Arrow")) set_alpha(arrow, 0);
    play(steam);
    // One buzz loop is enough: a second contact before stop_buzz starts no other.
    if (!buzzing_) {
        buzzing_ = true;
        start_routine(buzz());
    }
    press(overlay);
}

void DressColl::touching(Collider& overlay) {
    play(steam);
    press(overlay);
}

void DressColl::left(Collider&) { stop_buzz(); }

void DressColl::press(Collider& overlay) {
    engine().log().info("Dress collide");
    if (IronScene* scene = IronScene::instance.get()) show(scene->ArrowPress, false);
    Image* image = overlay_image(overlay.object());
    // With steps of 0.01 an alpha of 1 lasts about a hundred calls; the step that takes it below 0
    // still counts, and the next call finishes.
    if (image->color.a >= 0) {
        image->color.a -= kFadeStep;
        count += kFadeStep;
        BarFill = count;
        set_fill(Bar, count);
        return;
    }
    engine().log().info("DressDone");
    stop(steam);
    stop_buzz();
    overlay.set_enabled(false);
    if (IronScene* scene = IronScene::instance.get()) scene->DressOut();
}

Routine DressColl::buzz() {
    for (;;) {
        co_await wait(kBuzzEvery);
        engine().services().device().vibrate();
    }
}

void DressColl::stop_buzz() {
    stop_all_routines();
    buzzing_ = false;
}

}  // namespace nestling
