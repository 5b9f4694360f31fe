#pragma once
// A sound source on an object of its own, named so that code may find it ("DragSound",
// "tickSound"): under a parent (a scene's "Sounds" group), or at the top of the scene.
#include <string>

#include "platform/core/ref.h"

namespace nestling {

class AudioSource;
class Object;
class Scene;

Ref<AudioSource> add_sound(Object& parent, const std::string& name, const std::string& clip,
                           bool looping = false);
Ref<AudioSource> add_sound(Scene& scene, const std::string& name, const std::string& clip,
                           bool looping = false);

}  // namespace nestling
