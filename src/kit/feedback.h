#pragma once
// The feedback every scene controller gives: a click, a task line, a praise line and a particle
// effect, each picked uniformly at random from the scene's own set. To celebrate is to play a
// particle effect, a task line and a praise line together.
#include <vector>

#include "platform/core/ref.h"

namespace nestling {

class AudioSource;
class Engine;
class ParticleSystem;

struct Feedback {
    std::vector<Ref<AudioSource>> SoundsArray;       // click sounds (4)
    std::vector<Ref<AudioSource>> TaskArray;         // task voice lines (5)
    std::vector<Ref<AudioSource>> Appreciation;      // praise voice lines (5)
    std::vector<Ref<ParticleSystem>> TaskParticles;  // celebrations (6, fewer in a few scenes)

    void SoundsPlay(Engine& engine) const;
    void TaskPlay(Engine& engine) const;
    void AppreciationPlay(Engine& engine) const;
    void ParticlesPlay(Engine& engine) const;
    void Celebrate(Engine& engine) const;
};

}  // namespace nestling
