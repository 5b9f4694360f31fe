#include "content/baby/diaper_canvases.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "content/baby/diaper_builders.h"
#include "content/baby/diaper_references.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/pixel_texture.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/baby/diaper_scene.h"
#include "scenes/painting/drawable.h"
#include "scenes/painting/drawable_drawing_color.h"
#include "scenes/painting/drawing_settings.h"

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

// A brush paints only while the finger is over the canvas's collider, and a quick stroke moves
// some 30 pixels a tick. Were the collider the silhouette itself, a stroke running off the
// diaper would stop at its last tick inside, up to that far short of the edge, and leave white
// notches along it; so the collider reaches this far beyond the edge (pixels), and the
// references, clear outside the silhouette, keep the paint on the diaper.
constexpr float kPaintMargin = 40.0f;

// `points`, a closed outline either way round, with every edge pushed `margin` outwards (each
// corner moved along its bisector).
std::vector<Vec2> grown(const std::vector<Vec2>& points, float margin) {
    const std::size_t n = points.size();
    float twice_area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % n];
        twice_area += a.x * b.y - b.x * a.y;
    }
    const float turn = twice_area > 0.0f ? 1.0f : -1.0f;
    auto unit = [](Vec2 v) { return v * (1.0f / std::sqrt(v.x * v.x + v.y * v.y)); };
    auto outward = [&](Vec2 from, Vec2 to) {
        const Vec2 d = unit(to - from);
        return Vec2{d.y, -d.x} * turn;
    };
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 before = outward(points[(i + n - 1) % n], points[i]);
        const Vec2 after = outward(points[i], points[(i + 1) % n]);
        const Vec2 bisector = unit(before + after);
        const float cosine = bisector.x * before.x + bisector.y * before.y;
        out.push_back(points[i] + bisector * (margin / cosine));
    }
    return out;
}

// The collider's outline in the canvas's local units (its picture centred on it, y up).
std::vector<Vec2> outline() {
    std::vector<Vec2> local;
    for (Vec2 p : grown(outline_pixels(), kPaintMargin))
        local.push_back({(p.x - kCanvasWidth / 2.0f) / kPixelsPerDiaperUnit,
                         (kCanvasHeight / 2.0f - p.y) / kPixelsPerDiaperUnit});
    return local;
}

Sprite at_diaper_scale(Sprite picture) {
    picture.pixels_per_unit = kPixelsPerDiaperUnit;
    return picture;
}

// A picture made of `pixels` (its scale is set where it is shown).
Sprite writable(std::shared_ptr<PixelTexture> pixels) {
    Sprite s;
    s.width = pixels->width();
    s.height = pixels->height();
    s.pixels = std::move(pixels);
    return s;
}

// A canvas showing `start`, its brush off, revealing `references`.
Object& canvas(const Builder& b, Object& diaper, const std::string& name,
               std::shared_ptr<PixelTexture> start, std::vector<Sprite> references, int order) {
    Object& c = diaper_part(diaper, name, writable(std::move(start)), order);
    c.layer = kPaintLayer;
    c.add<PolygonCollider2D>(outline()).is_trigger = true;
    auto& brush = c.add<painting::Drawable>();
    brush.referenceImage = std::move(references);
    brush.Drawing_Layers = 1u << kPaintLayer;
    brush.BrushSound = b.diaper.BrushSound;
    brush.set_enabled(false);
    return c;
}

painting::DrawingSettings& palette(Scene& s, const std::string& name, Object& canvas) {
    auto& p = s.create(name).add<painting::DrawingSettings>();
    p.drawables.push_back(canvas.get<painting::Drawable>()->ref<painting::Drawable>());
    return p;
}

// The silhouette as drawn; clear (so nothing can be painted) if its picture is missing, which
// the catalogue reports.
std::shared_ptr<PixelTexture> silhouette(Assets& art) {
    if (auto s = art.pixels("diaper/blank")) return s;
    return std::make_shared<PixelTexture>(kCanvasWidth, kCanvasHeight);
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
    const std::shared_ptr<PixelTexture> shape = silhouette(b.art);
    std::vector<Sprite> colours;
    for (Color c : kColours)
        colours.push_back(writable(solid_reference(*shape, painting::to_pixel(c))));
    std::vector<Sprite> patterns;
    for (int n = 1; n <= kPatterns; ++n) {
        const auto pattern = b.art.pixels("diaper/pattern" + std::to_string(n));
        const PixelTexture none(0, 0);
        patterns.push_back(writable(pattern_reference(*shape, pattern ? *pattern : none)));
    }
    auto white = std::make_shared<PixelTexture>(*shape);  // a copy: the canvas paints into it
    auto clear = std::make_shared<PixelTexture>(shape->width(), shape->height());
    Object& colour = canvas(b, diaper, "PaintObj", white, std::move(colours), order);
    Object& pattern = canvas(b, diaper, "TexObj", clear, std::move(patterns), order + 1);
    return {colour, pattern, palette(b.scene, "ColourPalette", colour),
            palette(b.scene, "PatternPalette", pattern)};
}

}  // namespace nestling::diaper
