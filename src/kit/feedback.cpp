/*
 * One helper draws a random entry from a set, and each play method starts what it drew if that
 * still exists. Nothing remembers earlier draws, so the same entry can come twice running.
 */
#include "kit/feedback.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/fx/particle_system.h"

namespace nestling {
namespace {

// One entry picked with an int in [0, n); an empty set, or a gone entry, plays nothing.
template <class T>
T* pick(Engine& engine, const std::vector<Ref<T>>& set) {
    if (set.empty()) return nullptr;
    // The upper end is excluded for ints: with 4 entries the index is 0 to 3.
    return set[static_cast<std::size_t>(engine.random().range(0, static_cast<int>(set.size())))]
        .get();
}

}  // namespace

void Feedback::SoundsPlay(Engine& engine) const {
    if (AudioSource* s = pick(engine, SoundsArray)) s->play();
}

void Feedback::TaskPlay(Engine& engine) const {
    if (AudioSource* s = pick(engine, TaskArray)) s->play();
}

void Feedback::AppreciationPlay(Engine& engine) const {
    if (AudioSource* s = pick(engine, Appreciation)) s->play();
}

void Feedback::ParticlesPlay(Engine& engine) const {
    if (ParticleSystem* p = pick(engine, TaskParticles)) p->play();
}

// Three independent draws, so an empty set drops only its own part of the celebration.
void Feedback::Celebrate(Engine& engine) const {
    ParticlesPlay(engine);
    TaskPlay(engine);
    AppreciationPlay(engine);
}

}  // namespace nestling
