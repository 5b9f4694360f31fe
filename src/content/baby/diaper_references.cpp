/*
 * Builds brush references by walking a silhouette's pixels once and asking a per-pixel function
 * for each result; the two public functions differ only in that function. The result has the
 * silhouette's width and height.
 */
#include "content/baby/diaper_references.h"

#include <cstddef>
#include <vector>

namespace nestling::diaper {
namespace {

// A picture of the silhouette's size, each pixel `make(silhouette pixel, x, y)`.
template <class Make>
std::shared_ptr<PixelTexture> cut_to(const PixelTexture& silhouette, Make make) {
    auto out = std::make_shared<PixelTexture>(silhouette.width(), silhouette.height());
    std::vector<Rgba8> pixels(silhouette.pixels().size());
    std::size_t i = 0;
    for (int y = 0; y < silhouette.height(); ++y)
        for (int x = 0; x < silhouette.width(); ++x, ++i)
            pixels[i] = make(silhouette.pixels()[i], x, y);
    out->set_pixels(pixels);
    return out;
}

}  // namespace

std::shared_ptr<PixelTexture> solid_reference(const PixelTexture& silhouette, Rgba8 colour) {
    return cut_to(silhouette, [colour](Rgba8 s, int, int) {
        return s.a == 0 ? Rgba8{} : Rgba8{colour.r, colour.g, colour.b, s.a};
    });
}

std::shared_ptr<PixelTexture> pattern_reference(const PixelTexture& silhouette,
                                                const PixelTexture& pattern) {
    return cut_to(silhouette, [&pattern](Rgba8 s, int x, int y) {
        const Rgba8 p = pattern.pixel(x, y);  // clear where the pattern is smaller
        // Multiplies two alphas of 0 to 255 and rounds to the nearest: 1 * 127 gives 254 / 255 =
        // 0, 1 * 128 gives 255 / 255 = 1, and an alpha of 255 leaves the other unchanged.
        const int a = (p.a * s.a + 127) / 255;
        return a == 0 ? Rgba8{} : Rgba8{p.r, p.g, p.b, static_cast<std::uint8_t>(a)};
    });
}

}  // namespace nestling::diaper
