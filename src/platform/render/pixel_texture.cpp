/*
 * Keeps a pixel array together with one rectangle that bounds everything written since the last
 * clear. Single writes are bounds-checked and area writes clipped before mark grows the rectangle,
 * while replacing the whole picture resets it to full size.
 */
#include "platform/render/pixel_texture.h"

#include <algorithm>

namespace nestling {

// The sizes are declared before pixels_ and changed_, so both use the clamped values.
PixelTexture::PixelTexture(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      changed_{0, 0, width_, height_} {}

void PixelTexture::set_pixels(const std::vector<Rgba8>& all) {
    if (all.size() != pixels_.size()) return;
    pixels_ = all;
    changed_ = {0, 0, width_, height_};
}

Rgba8 PixelTexture::pixel(int x, int y) const {
    if (!inside(x, y)) return {};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void PixelTexture::set_pixel(int x, int y, Rgba8 c) {
    if (!inside(x, y)) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = c;
    mark({x, y, 1, 1});
}

void PixelTexture::fill(PixelRect r, Rgba8 c) {
    const PixelRect in = clip(r);
    if (in.empty()) return;
    for (int y = in.y; y < in.y + in.h; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::fill(row + in.x, row + in.x + in.w, c);
    }
    mark(in);
}

// In a 10 x 10 picture {-2, 3, 5, 4} becomes {0, 3, 3, 4}.
PixelRect PixelTexture::clip(PixelRect r) const {
    const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
    const int x1 = std::min(width_, r.x + r.w), y1 = std::min(height_, r.y + r.h);
    if (x0 >= x1 || y0 >= y1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The area is marked before the caller writes, so calling clear_changed() in between would lose
// those writes.
std::vector<Rgba8>& PixelTexture::edit(PixelRect r) {
    const PixelRect in = clip(r);
    if (!in.empty()) mark(in);
    return pixels_;
}

void PixelTexture::mark(PixelRect r) {
    // Joining with an empty rectangle would stretch the result to the origin, so it is replaced
    // instead.
    if (changed_.empty()) {
        changed_ = r;
        return;
    }
    // The union may cover untouched pixels: {0, 0, 1, 1} and {9, 9, 1, 1} give {0, 0, 10, 10}.
    const int x0 = std::min(changed_.x, r.x), y0 = std::min(changed_.y, r.y);
    const int x1 = std::max(changed_.x + changed_.w, r.x + r.w);
    const int y1 = std::max(changed_.y + changed_.h, r.y + r.h);
    changed_ = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace nestling
