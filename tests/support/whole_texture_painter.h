#pragma once
// The whole-texture way of painting, written down step by step as a reference: every brush step
// copies all of the picture's pixels, paints one dab after another into the copy (a line is one
// dab per pixel of its length), and writes the whole picture back, so that all of it uploads.
// The canvases must paint exactly what this paints; the painting benchmark measures them
// against it.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/pixel_texture.h"

namespace nestling::testing {

// Changes one pixel under the brush (index = y * width + x) as a canvas kind does.
using PixelRule = std::function<void(std::vector<Rgba8>& pixels, std::size_t index)>;

// The colour canvas's rule: the pen over the opaque inside, never over grey 49 or darker.
PixelRule colour_rule(Rgba8 pen);
// The pattern canvas's rule: the reference's pixel at the same index, where it has one.
PixelRule reference_rule(const std::vector<Rgba8>& reference);

class WholeTexturePainter {
public:
    WholeTexturePainter(PixelTexture& picture, int pen_width, PixelRule rule)
        : picture_(picture), pen_width_(pen_width), rule_(std::move(rule)) {}

    // One brush step at a pixel: a dab when the stroke has not begun, else a line from the last.
    void step(Vec2 pixel);
    // The pointer let go (or left the picture): the next step begins a new stroke.
    void lift() { previous_ = {}; }

private:
    void dab(std::vector<Rgba8>& pixels, Vec2 centre) const;

    PixelTexture& picture_;
    int pen_width_;
    PixelRule rule_;
    Vec2 previous_{};
};

}  // namespace nestling::testing
