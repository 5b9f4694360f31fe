#include "scenes/painting/brush_coverage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
    if (centres_.empty()) return {};
    const int w = pen_width_;
    int x0 = centres_.front().x, x1 = x0, y0 = centres_.front().y, y1 = y0;
    for (Centre c : centres_) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    // Columns outside the picture are skipped, and so are rows (their index would fall outside
    // the pixels): a dab at an edge never wraps into the neighbouring row.
    PixelRect r{std::max(0, x0 - w), std::max(0, y0 - w), 0, 0};
    r.w = std::min(width, x1 + w + 1) - r.x;
    r.h = std::min(height, y1 + w + 1) - r.y;
    if (r.empty()) return {};
    mask_.assign(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h), 0);
    for (Centre c : centres_) {
        const int left = std::max(r.x, c.x - w), right = std::min(r.x + r.w, c.x + w + 1);
        const int bottom = std::max(r.y, c.y - w), top = std::min(r.y + r.h, c.y + w + 1);
        if (left >= right) continue;
        for (int y = bottom; y < top; ++y)
            std::memset(&mask_[static_cast<std::size_t>(y - r.y) * static_cast<std::size_t>(r.w) +
                               static_cast<std::size_t>(left - r.x)],
                        1, static_cast<std::size_t>(right - left));
    }
    return r;
}

}  // namespace nestling::painting
