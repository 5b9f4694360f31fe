#pragma once
// Keyframes: values at points in time, read in between by linear or smooth interpolation, or held
// until the next key (steps). Animation clips key their tracks in seconds; particle effects key
// size and colour over a particle's life, 0 (born) to 1 (gone).
#include <cstddef>
#include <vector>

#include "platform/core/math.h"

namespace nestling {

enum class KeyEase {
    Linear,
    Smooth,  // slow out of one key and into the next (smoothstep): bobs and sways read as soft
    Step,    // holds each key's value until the next key
};

template <class T>
struct Key {
    float time;
    T value;
};

inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
inline Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// The value at `time` of keys sorted by time: the first key's value before it, the last key's
// after it, and `none` when there are no keys.
template <class T>
T sample(const std::vector<Key<T>>& keys, float time, KeyEase ease, T none) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key<T>& next = keys[i];
        if (time >= next.time) continue;
        // Here keys[i - 1].time <= time < next.time, so the span is positive.
        const Key<T>& prev = keys[i - 1];
        if (ease == KeyEase::Step) return prev.value;
        float u = (time - prev.time) / (next.time - prev.time);
        if (ease == KeyEase::Smooth) u = u * u * (3.0f - 2.0f * u);
        return lerp(prev.value, next.value, u);
    }
    return keys.back().value;
}

}  // namespace nestling
