/*
 * Puts a cut-out back at its place in the frame, as a child sprite.
 */
#include "content/common/cutout.h"

#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace nestling {

Object& add_cutout(Object& parent, const std::string& name, Assets& art, const Cutout& cut,
                   Vec2 frame, int order, bool mirrored) {
    Object& o = parent.create_child(name);
    // The sprite is placed by its middle: corner {100, 50} and size {200, 100} in a 400 x 400
    // frame give {0, 1.25}.
    Vec2 at = in_frame(cut.corner + cut.size * 0.5f, frame);
    if (mirrored) at.x = -at.x;
    o.transform.set_local_position({at.x, at.y, 0});
    // Negating x above only moves the sprite across; this flips the picture itself.
    if (mirrored) o.transform.set_local_scale({-1, 1, 1});
    o.add<SpriteRenderer>(art.picture(cut.path), order);
    return o;
}

}  // namespace nestling
