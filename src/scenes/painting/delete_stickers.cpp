/*
 * Destroys the whole object, not just its collider, when what enters the trigger is tagged as a
 * sticker.
 */
#include "scenes/painting/delete_stickers.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace nestling {

void DeleteStickers::on_trigger_enter(Collider& other) {
    if (other.object().tag != "Stickers") return;
    engine().log().info("Deleted");
    other.object().destroy();
}

}  // namespace nestling
