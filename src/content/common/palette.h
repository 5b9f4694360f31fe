#pragma once
// The game's colours: warm, soft and bright enough for small children.
#include "platform/core/math.h"

namespace nestling::palette {

inline constexpr Color kCream{0.99f, 0.95f, 0.87f, 1.0f};
inline constexpr Color kPeach{1.0f, 0.84f, 0.74f, 1.0f};
inline constexpr Color kSky{0.72f, 0.88f, 0.98f, 1.0f};
inline constexpr Color kMint{0.62f, 0.87f, 0.7f, 1.0f};
inline constexpr Color kGrass{0.42f, 0.74f, 0.45f, 1.0f};
inline constexpr Color kBerry{0.85f, 0.36f, 0.55f, 1.0f};
inline constexpr Color kPlum{0.5f, 0.3f, 0.55f, 1.0f};
inline constexpr Color kSun{1.0f, 0.78f, 0.25f, 1.0f};
// The discs of the button family (content/common/ui.h): deep enough for a white glyph.
inline constexpr Color kHomeBlue{0.36f, 0.62f, 0.9f, 1.0f};
inline constexpr Color kCloseLilac{0.64f, 0.52f, 0.86f, 1.0f};
inline constexpr Color kInk{0.3f, 0.24f, 0.32f, 1.0f};
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.45f};

}  // namespace nestling::palette
