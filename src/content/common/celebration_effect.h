#pragma once
// A celebration effect with the emoji art of its kind (confetti has none: soft dots).
#include "platform/fx/particle_presets.h"

namespace nestling {

class Object;
class ParticleSystem;

// Adds the effect to `o`; it waits to be played.
ParticleSystem& add_celebration(Object& o, Celebration kind);

// Every kind, in a fixed order.
inline constexpr Celebration kCelebrations[kCelebrationCount] = {
    Celebration::Confetti, Celebration::Stars,   Celebration::Hearts,
    Celebration::Balloons, Celebration::Bubbles, Celebration::Sparkles};

}  // namespace nestling
