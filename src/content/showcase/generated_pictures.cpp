/*
 * Turns simple yes/no shape tests into white, tintable textures. Each picture function supplies an
 * inside test in pixel units, and one rasteriser samples it to set alpha from coverage and grey
 * from closeness to the edge. The star and the arrow are point lists that share a polygon test. A
 * finished texture can then be wrapped in a Sprite of the same size.
 */
#include "content/showcase/generated_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace nestling {
namespace {

constexpr int kSamples = 4;        // per axis, for anti-aliased edges
constexpr float kRimWidth = 3.0f;  // pixels
constexpr std::uint8_t kRimGrey = 200;

// `inside(x, y)` says whether a point (pixel units, y up) lies in the shape.
std::shared_ptr<PixelTexture> rasterise(int w, int h,
                                        const std::function<bool(float, float)>& inside) {
    auto tex = std::make_shared<PixelTexture>(w, h);
    std::vector<Rgba8> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Tests the centres of 4 x 4 sub-cells, at 0.125, 0.375, 0.625 and 0.875 along each axis. A
    // pixel with 8 hits of 16 has cover 0.5 and is stored with alpha 128.
    auto covered = [&](float x, float y) {
        int n = 0;
        for (int sy = 0; sy < kSamples; ++sy)
            for (int sx = 0; sx < kSamples; ++sx)
                n += inside(x + (static_cast<float>(sx) + 0.5f) / kSamples,
                            y + (static_cast<float>(sy) + 0.5f) / kSamples);
        return static_cast<float>(n) / (kSamples * kSamples);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float cover = covered(fx, fy);
            if (cover <= 0.0f) continue;
            // A pixel is on the rim when a point kRimWidth away in some direction is outside.
            bool rim = false;
            // The probes start at the pixel centre. On the left side of the square picture, column
            // 2 is rim because 2.5 - 3 is below 0, while column 3 is not.
            for (auto [dx, dy] : std::array<std::pair<float, float>, 4>{{{kRimWidth, 0.0f},
                                                                         {-kRimWidth, 0.0f},
                                                                         {0.0f, kRimWidth},
                                                                         {0.0f, -kRimWidth}}})
                rim = rim || !inside(fx + 0.5f + dx, fy + 0.5f + dy);
            const std::uint8_t v = rim ? kRimGrey : 255;
            px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
               static_cast<std::size_t>(x)] = {
                v, v, v, static_cast<std::uint8_t>(std::lround(cover * 255.0f))};
        }
    tex->set_pixels(px);
    return tex;
}

bool inside_polygon(const std::vector<Vec2>& poly, float x, float y) {
    bool in = false;
    // j trails i and starts at the last point, so the closing edge is tested too.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // Flips once for each edge crossed to the right of the point; an odd count means inside.
        // The height test comes first and also rules out level edges, so the division never has
        // b.y equal to a.y.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

}  // namespace

std::shared_ptr<PixelTexture> circle_picture(int diameter) {
    const float r = static_cast<float>(diameter) / 2;
    return rasterise(diameter, diameter, [r](float x, float y) {
        return (x - r) * (x - r) + (y - r) * (y - r) <= r * r;
    });
}

std::shared_ptr<PixelTexture> star_picture(int size) {
    const float c = static_cast<float>(size) / 2, outer = c, inner = c * 0.45f;
    std::vector<Vec2> poly;
    for (int i = 0; i < 10; ++i) {
        const float a =
            3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;  // first point up
        // Outer and inner points alternate every 36 degrees. At size 128 the radii are 64 and
        // 28.8, and the first point is at (64, 128).
        const float rad = i % 2 == 0 ? outer : inner;
        poly.push_back({c + rad * std::cos(a), c + rad * std::sin(a)});
    }
    return rasterise(size, size, [poly](float x, float y) { return inside_polygon(poly, x, y); });
}

std::shared_ptr<PixelTexture> arrow_picture(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // At 140 by 90 the shaft runs from y 28.8 to 61.2 as far as x 77, and the tip is at (140, 45).
    const std::vector<Vec2> poly{{0, h * 0.32f}, {w * 0.55f, h * 0.32f}, {w * 0.55f, 0}, {w, h / 2},
                                 {w * 0.55f, h}, {w * 0.55f, h * 0.68f}, {0, h * 0.68f}};
    return rasterise(width, height,
                     [poly](float x, float y) { return inside_polygon(poly, x, y); });
}

std::shared_ptr<PixelTexture> square_picture(int size) {
    const float s = static_cast<float>(size);
    // Coverage samples all pass, so the whole square is opaque; the bounds matter for the rim
    // probes, which can land outside the picture.
    return rasterise(size, size,
                     [s](float x, float y) { return x >= 0 && y >= 0 && x <= s && y <= s; });
}

Sprite generated_sprite(std::shared_ptr<PixelTexture> pixels) {
    Sprite s;
    // The size is read before the move, which leaves `pixels` null. The pointer passed in must not
    // be null.
    s.width = pixels->width();
    s.height = pixels->height();
    s.pixels = std::move(pixels);
    return s;
}

}  // namespace nestling
