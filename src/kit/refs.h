#pragma once
// What a controller does with the references its scene content handed it, each a no-op when
// the reference is empty or its object is gone (so one missing piece skips one effect).
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace nestling {

inline void play(const Ref<AudioSource>& sound) {
    if (AudioSource* s = sound.get()) s->play();
}

inline void stop(const Ref<AudioSource>& sound) {
    if (AudioSource* s = sound.get()) s->stop();
}

inline void show(const Ref<Object>& object, bool shown) {
    if (Object* o = object.get()) o->set_active(shown);
}

}  // namespace nestling
