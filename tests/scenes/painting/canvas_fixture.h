#pragma once
// Small paintable pictures for the canvas tests, shown at 80 pixels a world unit so that one
// pixel is one screen unit: a W x H picture centred on the screen has pixel (x, y) at screen
// point (640 - W / 2 + x, 400 - H / 2 + y).
#include <functional>
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/render/pixel_texture.h"
#include "platform/render/sprite_renderer.h"

namespace nestling::testing {

inline constexpr int kPaintLayer = 8;
inline constexpr std::uint32_t kPaintLayers = 1u << kPaintLayer;

inline Sprite writable(std::shared_ptr<PixelTexture> pixels) {
    Sprite s;
    s.width = pixels->width();
    s.height = pixels->height();
    s.pixels_per_unit = 80.0f;
    s.pixels = std::move(pixels);
    return s;
}

// A picture filled by `colour_at(x, y)`.
inline std::shared_ptr<PixelTexture> picture(int w, int h,
                                             const std::function<Rgba8(int, int)>& colour_at) {
    auto p = std::make_shared<PixelTexture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p->set_pixel(x, y, colour_at(x, y));
    return p;
}

inline constexpr Rgba8 kWhite{255, 255, 255, 255};
inline constexpr Rgba8 kClear{0, 0, 0, 0};

// A canvas object of kind C at world `at` on the paint layer, its box fitted to the picture;
// the unpainted picture is a copy of the one given.
template <class C>
C& add_canvas(Scene& s, const std::string& name, std::shared_ptr<PixelTexture> pixels,
              Vec3 at = {}) {
    Object& o = s.create(name);
    o.layer = kPaintLayer;
    o.transform.set_position(at);
    auto unpainted = std::make_shared<PixelTexture>(*pixels);
    o.add<SpriteRenderer>(writable(std::move(pixels)));
    o.add<BoxCollider2D>();
    C& canvas = o.add<C>();
    canvas.Drawing_Layers = kPaintLayers;
    canvas.defaultImage = writable(std::move(unpainted));
    return canvas;
}

}  // namespace nestling::testing
