/*
 * Both overloads create a named object, put an audio source on it and return a reference to that
 * source; they differ only in where the object is created.
 */
#include "content/common/sound.h"

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace nestling {

Ref<AudioSource> add_sound(Object& parent, const std::string& name, const std::string& clip,
                           bool looping) {
    return parent.create_child(name).add<AudioSource>(clip, looping).ref<AudioSource>();
}

Ref<AudioSource> add_sound(Scene& scene, const std::string& name, const std::string& clip,
                           bool looping) {
    return scene.create(name).add<AudioSource>(clip, looping).ref<AudioSource>();
}

}  // namespace nestling
