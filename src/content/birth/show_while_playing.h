#pragma once
// Shows its object's first child while a sound plays, and hides it otherwise: a picture of
// what is heard (the newborn crying behind the curtain) for a child who does not hear it.
#include <utility>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class AudioSource;

class ShowWhilePlaying : public Behaviour {
public:
    explicit ShowWhilePlaying(Ref<AudioSource> heard) : sound(std::move(heard)) {}
    Ref<AudioSource> sound;

    void update() override;
};

}  // namespace nestling
