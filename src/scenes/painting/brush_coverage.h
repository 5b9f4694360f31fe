#pragma once
// Which pixels a brush step covers, for every canvas of the game (colouring pages, patterns,
// the ironed clothes). A dab covers the (2w + 1) x (2w + 1) pixels around its centre truncated
// to whole pixels; a line is one dab per pixel of its length, from its start (t = 0, 1/d,
// 2/d, ... while t <= 1; a line of no length is one dab at its start).
//
// Dabs along a line overlap almost entirely, so the coverage collects them first into one span
// of columns a row; a canvas then changes the covered pixels in place, about once each, and
// marks only their rectangle for upload. Every canvas's pixel rule gives the same pixel applied
// once or many times, so that is the picture that changing a copy of the whole picture dab by
// dab gives, for a fraction of the work.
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

    // The covered pixels that lie inside `texture` (its columns and rows): calls
    // rule(pixel, index), index = y * width + x, for each (rarely twice), and marks their
    // rectangle changed.
    template <class Rule>
    void apply(PixelTexture& texture, Rule&& rule) const;

private:
    struct Centre {
        int x, y;
        friend bool operator==(Centre, Centre) = default;
    };
    // Columns [x0, x1) of one row.
    struct Span {
        int x0 = 0, x1 = 0;
        bool empty() const { return x0 >= x1; }
    };
    struct RowSpan {
        int y;
        Span span;
    };
    void dab(Vec2 centre);
    // The covered pixels inside a width x height picture as one span a row (rows_ from y0_),
    // and the rectangle around them. The dabs of a line meet or overlap row by row, so a row's
    // dabs join into one span; a dab that does not touch its row's span (a one-pixel pen
    // stepping two pixels by rounding) goes to extras_. Spans may overlap: the rules do not mind
    // a pixel changed twice.
    PixelRect cover(int width, int height) const;

    std::vector<Centre> centres_;  // consecutive repeats dropped
    int pen_width_ = 0;
    mutable int y0_ = 0;
    mutable std::vector<Span> rows_;  // reused between steps
    mutable std::vector<RowSpan> extras_;
};

template <class Rule>
void BrushCoverage::apply(PixelTexture& texture, Rule&& rule) const {
    const std::size_t width = static_cast<std::size_t>(texture.width());
    const PixelRect r = cover(texture.width(), texture.height());
    if (r.empty()) return;
    std::vector<Rgba8>& pixels = texture.edit(r);
    auto paint = [&](int y, Span s) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        for (std::size_t i = row + static_cast<std::size_t>(s.x0);
             i < row + static_cast<std::size_t>(s.x1); ++i)
            rule(pixels[i], i);
    };
    for (std::size_t k = 0; k < rows_.size(); ++k)
        if (!rows_[k].empty()) paint(y0_ + static_cast<int>(k), rows_[k]);
    for (const RowSpan& e : extras_) paint(e.y, e.span);
}

}  // namespace painting
}  // namespace nestling
