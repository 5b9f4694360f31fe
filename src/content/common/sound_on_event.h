#pragma once
// Plays a sound each time an animation of its object fires an event of the given name (the
// beats of a drum in a clip): what the animation shows is heard in time with it.
#include <string>
#include <utility>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class AudioSource;

class SoundOnEvent : public Behaviour {
public:
    SoundOnEvent(std::string event_name, Ref<AudioSource> heard)
        : event(std::move(event_name)), sound(std::move(heard)) {}

    std::string event;
    Ref<AudioSource> sound;

    void awake() override;
};

}  // namespace nestling
