#pragma once
// The path of a position shake: offsets from the start position visited one after another in
// equal slices of the shake, the last one back at the start.
//
// There are vibrato x duration offsets (at least 2). The first points a random way; each next
// one turns back by 180 degrees give or take up to `randomness` degrees, so the object swings
// to and fro. With fade out the swings shrink evenly towards the end. Shakes are in x and y.
#include <vector>

#include "platform/core/math.h"

namespace nestling {

class Random;

struct ShakeSettings {
    float strength = 1.0f;     // largest offset, in the object's local units
    int vibrato = 10;          // swings per second
    float randomness = 90.0f;  // degrees, 0..180
    bool snap = false;         // round the shaken position to whole units
    bool fade_out = true;
};

std::vector<Vec2> shake_offsets(Random& random, const ShakeSettings& s, float duration);
// The offset at eased progress p (0..1), moving in straight lines between the offsets.
Vec2 shake_offset(const std::vector<Vec2>& offsets, float p);

}  // namespace nestling
