#pragma once
// The properties a tween can animate, and how their values are read and written. A value is up
// to four floats: a position or scale (x, y, z), a rotation (degrees), a colour (r, g, b, a) or
// a fill amount. A tween of one axis (or of alpha alone) reads the whole value before each write
// and replaces only its channel, so tweens of other axes on the same object compose.
#include <array>
#include <cstdint>

namespace nestling {

class Object;
class Component;

enum class TweenProperty : std::uint8_t {
    Position,  // world position
    LocalPosition,
    AnchoredPosition,  // interface objects: offset of the pivot from the anchor
    LocalScale,
    Rotation,  // world rotation about z
    LocalRotation,
    SpriteColor,  // SpriteRenderer::color
    ImageColor,   // Image::color
    TextColor,    // Text::color
    ImageFill,    // Image::fill_amount
};

// Which channel of the value a tween drives: all of them, or one. Alpha is the fourth channel
// of a colour.
enum class TweenAxis : std::int8_t { All = -1, X = 0, Y = 1, Z = 2, Alpha = 3 };

using TweenValue = std::array<float, 4>;

// Number of channels of the whole value: 3 for positions and scale, 4 for colours, 1 for
// rotations and fill.
int channel_count(TweenProperty p);
// Channels a tween of `axis` drives.
inline int driven_channels(TweenProperty p, TweenAxis axis) {
    return axis == TweenAxis::All ? channel_count(p) : 1;
}

// The component is the SpriteRenderer, Image or Text for the colour and fill kinds, else unused.
// With one axis the driven channel comes first in the value.
//
// World rotation reads as the sum of the chain's local rotations, not normalised, so that a
// tween runs between the very numbers it was given and the ones the object holds: from 0 to -90
// turns back a quarter, from 10 to 370 turns a full turn. The short way is taken only when the
// target lies within 180 degrees of the start.
TweenValue read_property(TweenProperty p, TweenAxis axis, Object& object, Component* component);
void write_property(TweenProperty p, TweenAxis axis, Object& object, Component* component,
                    const TweenValue& value);

}  // namespace nestling
