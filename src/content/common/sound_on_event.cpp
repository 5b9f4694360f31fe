/*
 * Ties a named event to a sound when the behaviour awakes.
 */
#include "content/common/sound_on_event.h"

#include "platform/audio/audio_source.h"

namespace nestling {

void SoundOnEvent::awake() {
    bind_event(event, [this] {
        // Looked up at each event, as the source may be gone by then.
        if (AudioSource* s = sound.get()) s->play();
    });
}

}  // namespace nestling
