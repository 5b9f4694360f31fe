/*
 * Holds a dragged sticker inside a fixed rectangle of its parent's space.
 */
#include "scenes/painting/stickers_drag_paint.h"

#include <algorithm>

#include "platform/core/object.h"

namespace nestling {

void StickersDragPaint::follow(Vec3 target) {
    Transform& t = object().transform;
    const Object* area = object().parent();
    // The limits are in the parent's units, so the target is converted before clamping; a local x
    // of 80 becomes 66.
    const Vec2 local = area ? area->transform.inverse_transform_point(target.xy()) : target.xy();
    t.set_local_position(
        {std::clamp(local.x, kMinX, kMaxX), std::clamp(local.y, kMinY, kMaxY), kZ});
}

}  // namespace nestling
