#pragma once
// Where the 1280 x 800 screen (canvas units, (0, 0) bottom left) lands in an output of any size
// (pixels, (0, 0) top left): as large as fits at aspect 1.6, centred, with bars on the other
// axis. The renderer draws through it and the window maps the pointer back through it.
#include "platform/core/math.h"
#include "platform/render/camera.h"

namespace nestling {

struct Letterbox {
    int x = 0, y = 0, w = static_cast<int>(Camera::kScreenWidth),
        h = static_cast<int>(Camera::kScreenHeight);  // the viewport, output pixels
    float scale = 1.0f;                               // output pixels per canvas unit

    static Letterbox fit(int output_width, int output_height);

    Vec2 to_pixels(Vec2 canvas) const {
        return {static_cast<float>(x) + canvas.x * scale,
                static_cast<float>(y) + (Camera::kScreenHeight - canvas.y) * scale};
    }
    // Points outside the viewport map outside the screen; a held pointer may go there.
    Vec2 to_canvas(Vec2 pixels) const {
        return {(pixels.x - static_cast<float>(x)) / scale,
                Camera::kScreenHeight - (pixels.y - static_cast<float>(y)) / scale};
    }
    // Canvas units to output pixels as an affine map (y flips).
    Affine2 canvas_to_pixels() const {
        return {scale,
                0.0f,
                0.0f,
                -scale,
                static_cast<float>(x),
                static_cast<float>(y) + Camera::kScreenHeight * scale};
    }
};

}  // namespace nestling
