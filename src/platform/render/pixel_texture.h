#pragma once
// A picture the game reads and writes at run time (colouring pages, ironing, brushes): 8-bit
// RGBA pixels, rows from the bottom, pixel (x, y) at index y * width + x. It remembers the
// rectangle changed since the renderer last uploaded it, so a brush step uploads only the
// pixels under the brush.
#include <cstdint>
#include <vector>

namespace nestling {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba8, Rgba8) = default;
};

// Pixel rectangle: min corner and size; empty when w or h is 0.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(PixelRect, PixelRect) = default;
};

class PixelTexture {
public:
    // Fully transparent; the whole picture counts as changed until first uploaded.
    PixelTexture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    const std::vector<Rgba8>& pixels() const { return pixels_; }
    // Replaces every pixel; a list of the wrong size is ignored (the picture keeps its size).
    void set_pixels(const std::vector<Rgba8>& all);

    // Out-of-range reads give transparent black; out-of-range writes are dropped.
    Rgba8 pixel(int x, int y) const;
    void set_pixel(int x, int y, Rgba8 c);
    // Fills the part of `r` that lies inside the picture.
    void fill(PixelRect r, Rgba8 c);
    // The part of `r` that lies inside the picture (empty when none does).
    PixelRect clip(PixelRect r) const;
    // Direct access for brushes, which write many pixels of a small area: the caller writes
    // only inside `r`, and the part of `r` inside the picture is marked changed.
    std::vector<Rgba8>& edit(PixelRect r);

    // Pixels written since the last clear_changed(); empty when there are none.
    PixelRect changed() const { return changed_; }
    void clear_changed() { changed_ = {}; }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void mark(PixelRect r);

    int width_, height_;
    std::vector<Rgba8> pixels_;
    PixelRect changed_;
};

}  // namespace nestling
