/*
 * Forwards playback to the engine's Audio service, passing the source itself to identify its
 * channel. The service is looked up on every call, so a null pointer there simply makes the call
 * do nothing.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"

namespace nestling {

Audio* AudioSource::audio() const { return engine().services().audio_ptr; }

void AudioSource::play() {
    // Checked before the active state, so a missing clip is logged even on a disabled source.
    if (clip.empty()) {
        engine().log().content_error("sound on \"" + object().name + "\" has no clip");
        return;
    }
    if (!active_and_enabled()) return;
    if (Audio* a = audio()) a->play(*this, clip, loop);
}

void AudioSource::stop() {
    if (Audio* a = audio()) a->stop(*this);
}

bool AudioSource::is_playing() const {
    const Audio* a = audio();
    return a && a->is_playing(*this);
}

void AudioSource::start() {
    if (play_on_start) play();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::on_destroy() {
    if (Audio* a = audio()) a->release(*this);
}

}  // namespace nestling
