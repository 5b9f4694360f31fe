/*
 * Loads catalogue pictures at canvas scale and hangs them as sprites under a parent.
 */
#include "content/common/canvas_sprite.h"

#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace nestling {

Sprite canvas_picture(Assets& art, const std::string& path) {
    Sprite s = art.picture(path);
    // A 200-pixel picture becomes 160 canvas units wide, which a parent scaled 1/80 shows as 2
    // world units.
    s.pixels_per_unit = kPixelsPerCanvasUnit;
    return s;
}

Object& canvas_sprite(Object& parent, const std::string& name, Assets& art, const std::string& path,
                      Vec2 at, int order) {
    Object& o = parent.create_child(name);
    o.transform.set_local_position({at.x, at.y, 0});
    // An empty path never reaches the catalogue.
    o.add<SpriteRenderer>(path.empty() ? Sprite{} : canvas_picture(art, path), order);
    return o;
}

}  // namespace nestling
