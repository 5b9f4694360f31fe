/*
 * Starts the sprayer's mist, the scene's spray and its sound together on a press and stops the
 * same three on release; without an IronScene the mist alone runs.
 */
#include "scenes/housework/ironing_sprayer_drag.h"

#include "kit/refs.h"
#include "scenes/housework/ironing_scene.h"

namespace nestling {

ShowerDrag1::ShowerDrag1() { settings.press_sound = ""; }  // the spray's own sound instead

void ShowerDrag1::pressed() {
    play(Watr);
    if (IronScene* scene = IronScene::instance.get()) {
        play(scene->shower);
        play(scene->ShowerSound);
    }
}

void ShowerDrag1::released() {
    stop(Watr);
    if (IronScene* scene = IronScene::instance.get()) {
        stop(scene->shower);
        stop(scene->ShowerSound);
    }
}

}  // namespace nestling
