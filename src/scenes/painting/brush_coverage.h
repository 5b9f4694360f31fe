#pragma once
// Which pixels a brush step covers, for every canvas of the game (colouring pages, patterns,
// the ironed clothes). A dab covers the (2w + 1) x (2w + 1) pixels around its centre truncated
// to whole pixels; a line is one dab per pixel of its length, from its start (t = 0, 1/d,
// 2/d, ... while t <= 1; a line of no length is one dab at its start).
//
// Dabs along a line overlap almost entirely, so the coverage collects them first and a canvas
// then changes each covered pixel once, in place, and marks only their rectangle for upload.
// Every canvas's pixel rule gives the same pixel applied once or many times, so that is the
// picture that changing a copy of the whole picture dab by dab gives, for a fraction of the work.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/pixel_texture.h"

namespace nestling {

class Transform;
struct Sprite;

namespace painting {

// The pixel of `picture`, shown centred on `canvas`, under a world point: the point in the
// canvas's local space times the picture's pixels per local unit, from the picture's centre,
// rounded to the nearest pixel (halves to even).
Vec2 world_to_pixel(const Transform& canvas, const Sprite& picture, Vec3 world);

// A stroke's last painted pixel is kept as a point; (0, 0) stands for "not painted yet".
inline bool stroke_not_begun(Vec2 previous) {
    return previous.x * previous.x + previous.y * previous.y < 1e-10f;
}

class BrushCoverage {
public:
    // What one brush step covers, with half-size `pen_width`: a dab at `to` when the stroke
    // has not begun (see stroke_not_begun), else the line of dabs from `previous` to `to`.
    void stroke_step(Vec2 previous, Vec2 to, int pen_width);

    // The covered pixels that lie inside `texture` (its columns and rows), once each: calls
    // rule(pixel, index) with index = y * width + x, and marks their rectangle changed.
    template <class Rule>
    void apply(PixelTexture& texture, Rule&& rule) const;

private:
    struct Centre {
        int x, y;
        friend bool operator==(Centre, Centre) = default;
    };
    void dab(Vec2 centre);
    // The covered pixels inside a width x height picture, as a mask over their rectangle.
    PixelRect cover(int width, int height) const;

    std::vector<Centre> centres_;  // consecutive repeats dropped
    int pen_width_ = 0;
    mutable std::vector<std::uint8_t> mask_;  // reused between steps
};

template <class Rule>
void BrushCoverage::apply(PixelTexture& texture, Rule&& rule) const {
    const int width = texture.width();
    const PixelRect r = cover(width, texture.height());
    if (r.empty()) return;
    std::vector<Rgba8>& pixels = texture.edit(r);
    const std::uint8_t* covered = mask_.data();
    for (int y = r.y; y < r.y + r.h; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = r.x; x < r.x + r.w; ++x, ++covered)
            if (*covered)
                rule(pixels[row + static_cast<std::size_t>(x)], row + static_cast<std::size_t>(x));
    }
}

}  // namespace painting
}  // namespace nestling
