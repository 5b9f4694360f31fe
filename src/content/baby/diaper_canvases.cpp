#include "content/baby/diaper_canvases.h"

#include <vector>

#include "content/baby/diaper_parts.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/baby/diaper_scene.h"

namespace nestling::diaper {
namespace {

// The outline of the diaper's silhouette (art/diaper_blank.svg), in its pixels from the top
// left: the waistband, the sides curving in to the legs, the bottom.
const std::vector<Vec2>& outline_pixels() {
    static const std::vector<Vec2> points = {
        {8, 20},    {20, 8},    {324, 8},   {336, 20},  {334, 62},  {300, 100},
        {262, 132}, {240, 160}, {228, 186}, {224, 204}, {120, 204}, {116, 186},
        {104, 160}, {82, 132},  {44, 100},  {10, 62},
    };
    return points;
}

// The outline in the canvas's local units (its picture centred on it, y up).
std::vector<Vec2> outline() {
    std::vector<Vec2> local;
    for (Vec2 p : outline_pixels())
        local.push_back({(p.x - kCanvasWidth / 2.0f) / kPixelsPerDiaperUnit,
                         (kCanvasHeight / 2.0f - p.y) / kPixelsPerDiaperUnit});
    return local;
}

Sprite at_diaper_scale(Sprite picture) {
    picture.pixels_per_unit = kPixelsPerDiaperUnit;
    return picture;
}

Object& canvas(Object& diaper, const std::string& name, Sprite picture, int order) {
    Object& c = diaper_part(diaper, name, std::move(picture), order);
    c.layer = kPaintLayer;
    c.add<PolygonCollider2D>(outline()).is_trigger = true;
    return c;
}

}  // namespace

Object& diaper_part(Object& diaper, const std::string& name, Sprite picture, int order) {
    Object& part = diaper.create_child(name);
    const Vec2 grip = DiaperScene::kGripOffset;
    part.transform.set_local_position({grip.x, grip.y, 0});
    part.add<SpriteRenderer>(at_diaper_scale(std::move(picture)), order);
    return part;
}

DiaperCanvases add_canvases(const Builder& b, Object& diaper, int order) {
    Object& colour = canvas(diaper, "PaintObj", b.art.picture("diaper/blank"), order);
    Object& pattern = canvas(diaper, "TexObj", Sprite{}, order + 1);
    return {colour, pattern};
}

}  // namespace nestling::diaper
