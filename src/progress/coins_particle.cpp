#include "progress/coins_particle.h"

#include "kit/required.h"
#include "platform/core/engine.h"
#include "platform/fx/particle_system.h"

namespace nestling {

void play_coins_particle(Engine& engine) {
    Object* o = engine.find(kCoinsParticle);
    if (!o) return;
    if (auto* effect = required<ParticleSystem>(*o, "particle effect")) {
        effect->stop();  // lets the falling coins finish and frees play() for a new burst
        effect->play();
    }
}

}  // namespace nestling
