#pragma once
// The ten drawings to colour, in the order of the picker and of the painting scene's `shapes`:
// the key of each names its pictures ("painting/page_" + key, "painting/thumb_" + key).
#include <array>

namespace nestling::drawings {

inline constexpr std::array<const char*, 10> kKeys = {
    "house", "flower", "fish", "butterfly", "teddy", "car", "sun", "apple", "balloon", "cat"};

// The colour canvas's pixels are one canvas unit each: a page is 512 units square on screen.
inline constexpr float kPageSize = 512.0f;

}  // namespace nestling::drawings
