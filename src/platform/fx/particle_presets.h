#pragma once
// Parameter sets for the effects scenes use. Content makes an effect with
//
//     o.add<ParticleSystem>(celebration(Celebration::Stars), std::vector<Sprite>{{"emoji/star"}});
//
// giving the pictures as resource paths; without pictures the particles are soft dots in the
// preset's colours. Units are the world's (the camera shows 16 x 10).
#include "platform/fx/particle_system.h"

namespace nestling {

// The six celebrations a finished step picks from, each a one-shot play.
//   Confetti  bursts up from the emitter and flutters down in many colours.
//   Stars     burst all around the emitter, spin and twinkle.
//   Hearts    pop up around the emitter and rise, swaying.
//   Balloons  rise from a line 12 units wide: put the emitter just below the bottom edge.
//   Bubbles   float up from a disc of radius 2.5 and wobble.
//   Sparkles  burst in a small flash of twinkling glints.
enum class Celebration { Confetti, Stars, Hearts, Balloons, Bubbles, Sparkles };
inline constexpr int kCelebrationCount = 6;

ParticleSettings celebration(Celebration kind);

// Scene effects; the first three loop until stopped.
ParticleSettings shower_water();  // a stream of drops, downwards from an unrotated emitter
ParticleSettings foam();          // soap foam puffing around the emitter
ParticleSettings steam();         // soft puffs rising and widening
ParticleSettings coin_burst();    // a one-shot fountain of coins that falls back
// A thin stream of drops poured from a spout, leaving at `direction` (degrees in the spout's
// frame, so that it follows the tilt) and falling; loops until stopped.
ParticleSettings stream_of_drops(Color colour, float direction);

}  // namespace nestling
