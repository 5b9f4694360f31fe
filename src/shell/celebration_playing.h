#pragma once
// Whether a scene is celebrating right now: a one-off particle effect is still playing (the
// confetti of a finished step, the birth's reveal, a board coin's fountain), or a reward board
// is up and waiting for its coins. No interstitial may start over a celebration: a child who
// has just done something well sees the praise, not an ad.
//
// Ambient effects (those that play from the scene's start, or loop) are not celebrations.

namespace nestling {

class Engine;

bool celebration_playing(Engine& engine);

}  // namespace nestling
