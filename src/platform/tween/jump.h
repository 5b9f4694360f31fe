#pragma once
// The height a jump adds at eased progress p (0..1): `jumps` equal parabolic arcs, each rising
// to `height` at its middle and back to 0 at its ends, so a finished jump lands exactly.
#include <cmath>

namespace nestling {

inline float jump_arc(float p, float height, int jumps) {
    if (p <= 0.0f || p >= 1.0f) return 0.0f;
    const float s = p * static_cast<float>(jumps < 1 ? 1 : jumps);
    const float f = s - std::floor(s);
    return 4.0f * f * (1.0f - f) * height;
}

}  // namespace nestling
