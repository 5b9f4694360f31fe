/*
 * Carries a brush stroke forward one step at a time, with previous_ holding the point where the
 * last step ended. A step copies the pixels, stamps square dabs into the copy and stores it back.
 * Each dab passes the indices it covers to the rule, which decides what becomes of the pixel.
 */
#include "support/whole_texture_painter.h"

#include <cmath>

namespace nestling::testing {

PixelRule colour_rule(Rgba8 pen) {
    return [pen](std::vector<Rgba8>& pixels, std::size_t i) {
        const Rgba8 c = pixels[i];
        if (c.a == 0) return;
        if (c.r == c.g && c.g == c.b && c.r <= 49) return;
        pixels[i] = pen;
    };
}

PixelRule reference_rule(const std::vector<Rgba8>& reference) {
    // The lambda keeps a reference, not a copy, so the vector must outlive the rule.
    return [&reference](std::vector<Rgba8>& pixels, std::size_t i) {
        if (i < reference.size()) pixels[i] = reference[i];
    };
}

void WholeTexturePainter::step(Vec2 pixel) {
    std::vector<Rgba8> pixels = picture_.pixels();
    if (previous_.x * previous_.x + previous_.y * previous_.y < 1e-10f) {
        dab(pixels, pixel);
    } else {
        const Vec2 d = pixel - previous_;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        if (distance == 0.0f) {
            dab(pixels, previous_);
        } else {
            // At distance 4, t runs 0, 0.25, 0.5, 0.75, 1: five dabs, both ends included.
            for (float t = 0.0f; t <= 1.0f; t += 1.0f / distance) dab(pixels, previous_ + d * t);
        }
    }
    picture_.set_pixels(pixels);
    previous_ = pixel;
}

void WholeTexturePainter::dab(std::vector<Rgba8>& pixels, Vec2 centre) const {
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    const int width = picture_.width();
    const long count = static_cast<long>(pixels.size());
    for (int x = cx - pen_width_; x <= cx + pen_width_; ++x) {
        // Without this check an x past the edge would give a valid index in a neighbouring row.
        if (x < 0 || x >= width) continue;
        for (int y = cy - pen_width_; y <= cy + pen_width_; ++y) {
            const long i = static_cast<long>(y) * width + x;
            if (i < 0 || i >= count) continue;
            rule_(pixels, static_cast<std::size_t>(i));
        }
    }
}

}  // namespace nestling::testing
