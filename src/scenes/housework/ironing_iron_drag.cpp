/*
 * Ties the iron's steam, sound and hint to its drag. pressed and released mirror each other, and
 * put_down reuses released for an iron taken out of the hand. Without an IronScene the steam alone
 * still runs.
 */
#include "scenes/housework/ironing_iron_drag.h"

#include <algorithm>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/core/object.h"
#include "platform/fx/particle_system.h"
#include "scenes/housework/ironing_scene.h"

namespace nestling {
namespace {

constexpr std::size_t kSteam = 0;

// Null when the iron has no first child or that child has no particle system; both callers test
// for it.
ParticleSystem* steam_of(Object& iron) {
    Object* steam = child(&iron, kSteam);
    return steam ? steam->get<ParticleSystem>() : nullptr;
}

}  // namespace

IronDrag::IronDrag() { settings.press_sound = ""; }  // the iron's own hiss instead

void IronDrag::pressed() {
    IronScene* scene = IronScene::instance.get();
    if (scene) show(scene->ArrowPress, false);
    if (ParticleSystem* steam = steam_of(object())) steam->play();
    if (scene) play(scene->IronSound);
}

void IronDrag::released() {
    IronScene* scene = IronScene::instance.get();
    if (scene) show(scene->ArrowPress, true);
    if (ParticleSystem* steam = steam_of(object())) steam->stop();
    if (scene) stop(scene->IronSound);
}

void IronDrag::put_down() {
    set_sorting_order(object(), sortingOrder);
    released();
}

void IronDrag::follow(Vec3 target) {
    // A target at x 6, y -4 puts the iron at 3.97, -2.8; z is flattened to 0.
    follow_flat({std::clamp(target.x, kMinX, kMaxX), std::clamp(target.y, kMinY, kMaxY), 0});
}

}  // namespace nestling
