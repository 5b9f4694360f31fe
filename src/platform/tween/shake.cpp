/*
 * Builds the random path of a shake once, then samples it by progress. Sampling draws no random
 * numbers, so the same path and progress give the same offset.
 */
#include "platform/tween/shake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

namespace nestling {

std::vector<Vec2> shake_offsets(Random& random, const ShakeSettings& s, float duration) {
    constexpr float kDegrees = 3.14159265358979f / 180.0f;
    // 10 swings per second for 0.5 s make 5 offsets; for 0.1 s the minimum of 2 applies.
    const int count = std::max(2, static_cast<int>(static_cast<float>(s.vibrato) * duration));
    std::vector<Vec2> out(static_cast<std::size_t>(count));
    float angle = random.range(0.0f, 360.0f);
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) angle += 180.0f + random.range(-s.randomness, s.randomness);
        // With 5 offsets the fading reach is 1, 0.8, 0.6 and 0.4 of the strength.
        const float reach =
            s.fade_out ? s.strength * static_cast<float>(count - i) / static_cast<float>(count)
                       : s.strength;
        out[static_cast<std::size_t>(i)] = {std::cos(angle * kDegrees) * reach,
                                            std::sin(angle * kDegrees) * reach};
    }
    return out;  // the last offset stays (0, 0): the shake ends where it began
}

Vec2 shake_offset(const std::vector<Vec2>& offsets, float p) {
    if (offsets.empty() || p <= 0.0f) return {};
    const std::size_t n = offsets.size();
    const float s = std::min(p, 1.0f) * static_cast<float>(n);
    // At p = 1 the index would be n; held at n - 1 it leaves f = 1, exactly the last offset.
    const std::size_t i = std::min(static_cast<std::size_t>(s), n - 1);
    const float f = s - static_cast<float>(i);
    const Vec2 from = i == 0 ? Vec2{} : offsets[i - 1];
    return from + (offsets[i] - from) * f;
}

}  // namespace nestling
