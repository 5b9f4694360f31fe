/*
 * Fills a 1280 x 800 area with the given picture, on its own canvas at order -100, below the
 * checkup's tray at 3.
 */
#include "content/birth/room.h"

#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"

namespace nestling {

void add_room_walls(Scene& s, const char* picture) {
    Object& walls = ui::canvas(s, "Walls", -100);
    ui::decor(walls, "Background", {0, 0}, {1280, 800}, {},
              s.engine().services().assets().picture(picture));
}

}  // namespace nestling
