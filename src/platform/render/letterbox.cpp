/*
 * Scales the canvas by the tighter axis, rounds the viewport to whole pixels and halves the
 * leftover into bars.
 */
#include "platform/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace nestling {

Letterbox Letterbox::fit(int output_width, int output_height) {
    // At least one pixel each way keeps scale above zero; to_canvas divides by it.
    const int ow = std::max(1, output_width), oh = std::max(1, output_height);
    const float s = std::min(static_cast<float>(ow) / Camera::kScreenWidth,
                             static_cast<float>(oh) / Camera::kScreenHeight);
    Letterbox l;
    l.w = std::clamp(static_cast<int>(std::lround(Camera::kScreenWidth * s)), 1, ow);
    l.h = std::clamp(static_cast<int>(std::lround(Camera::kScreenHeight * s)), 1, oh);
    // For 1920 x 1080, s = 1.35 gives 1728 x 1080 at x = 96.
    l.x = (ow - l.w) / 2;
    l.y = (oh - l.h) / 2;
    l.scale = static_cast<float>(l.w) / Camera::kScreenWidth;
    return l;
}

}  // namespace nestling
