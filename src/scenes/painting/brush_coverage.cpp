#include "scenes/painting/brush_coverage.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/sprite.h"

namespace nestling::painting {

namespace {

// Pixel coordinates stay far inside int, whatever point a content error sends.
float bounded(float v) { return std::clamp(v, -1.0e6f, 1.0e6f); }

}  // namespace

Vec2 world_to_pixel(const Transform& canvas, const Sprite& picture, Vec3 world) {
    const Vec2 local = canvas.inverse_transform_point(world.xy());
    // Local units are the picture's own: its pixel size over its size in local units.
    const float pixels_per_unit = picture.pixels_per_unit;
    const float x = static_cast<float>(picture.width) / 2.0f + local.x * pixels_per_unit;
    const float y = static_cast<float>(picture.height) / 2.0f + local.y * pixels_per_unit;
    return {std::nearbyint(bounded(x)), std::nearbyint(bounded(y))};
}

void BrushCoverage::stroke_step(Vec2 previous, Vec2 to, int pen_width) {
    centres_.clear();
    pen_width_ = std::max(0, pen_width);
    if (stroke_not_begun(previous)) {
        dab(to);
        return;
    }
    const Vec2 delta = to - previous;
    const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    if (distance == 0.0f) {
        dab(previous);
        return;
    }
    const float step = 1.0f / distance;
    for (float t = 0.0f; t <= 1.0f; t += step) dab(previous + delta * t);
}

void BrushCoverage::dab(Vec2 centre) {
    const Centre c{static_cast<int>(centre.x), static_cast<int>(centre.y)};  // truncated
    if (centres_.empty() || centres_.back() != c) centres_.push_back(c);
}

PixelRect BrushCoverage::cover(int width, int height) const {
    rows_.clear();
    extras_.clear();
    if (centres_.empty()) return {};
    const int w = pen_width_;
    int low = centres_.front().y, high = low;
    for (Centre c : centres_) low = std::min(low, c.y), high = std::max(high, c.y);
    // Columns outside the picture are skipped, and so are rows (their index would fall outside
    // the pixels): a dab at an edge never wraps into the neighbouring row.
    y0_ = std::max(0, low - w);
    const int y1 = std::min(height, high + w + 1);
    if (y0_ >= y1) return {};
    rows_.assign(static_cast<std::size_t>(y1 - y0_), Span{});
    int left = width, right = 0;
    for (Centre c : centres_) {
        const Span d{std::max(0, c.x - w), std::min(width, c.x + w + 1)};
        if (d.empty()) continue;
        left = std::min(left, d.x0), right = std::max(right, d.x1);
        const int top = std::min(y1, c.y + w + 1);
        for (int y = std::max(y0_, c.y - w); y < top; ++y) {
            Span& s = rows_[static_cast<std::size_t>(y - y0_)];
            if (s.empty()) {
                s = d;
            } else if (d.x0 <= s.x1 && d.x1 >= s.x0) {
                s = {std::min(s.x0, d.x0), std::max(s.x1, d.x1)};
            } else {
                extras_.push_back({y, d});
            }
        }
    }
    if (left >= right) return {};
    return {left, y0_, right - left, y1 - y0_};
}

}  // namespace nestling::painting
