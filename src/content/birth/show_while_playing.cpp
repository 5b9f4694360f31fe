/*
 * Polls the sound and mirrors its state in the child's active flag.
 */
#include "content/birth/show_while_playing.h"

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"

namespace nestling {

void ShowWhilePlaying::update() {
    const AudioSource* s = sound.get();
    Object* shown = object().child(0);
    if (!shown) return;
    // A null sound counts as silent, hiding the child.
    const bool playing = s && s->is_playing();
    if (shown->active_self() != playing) shown->set_active(playing);
}

}  // namespace nestling
