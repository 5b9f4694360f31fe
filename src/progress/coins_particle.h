#pragma once
// The scene's coin effect, the particle effect named "CoinsParticle": a fountain of coins that
// celebrates every coin earned.
namespace nestling {

class Engine;

inline constexpr const char* kCoinsParticle = "CoinsParticle";

// Starts a fresh burst, even while an earlier one is still falling: every coin earned gets its
// own fountain.
void play_coins_particle(Engine& engine);

}  // namespace nestling
