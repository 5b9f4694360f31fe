#pragma once
// What a controller does with the references its scene content handed it, each a no-op when
// the reference is empty or its object is gone (so one missing piece skips one effect). Where
// the object is there but lacks the child or component the content promised, that is a content
// error and the effect is skipped.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"

namespace nestling {

class Engine;
class Image;
class ParticleSystem;

inline void play(const Ref<AudioSource>& sound) {
    if (AudioSource* s = sound.get()) s->play();
}

inline void stop(const Ref<AudioSource>& sound) {
    if (AudioSource* s = sound.get()) s->stop();
}

// Starts or stops a particle effect (playing one that plays carries on).
void play(const Ref<ParticleSystem>& effect);
void stop(const Ref<ParticleSystem>& effect);

inline void show(const Ref<Object>& object, bool shown) {
    if (Object* o = object.get()) o->set_active(shown);
}

// Child `index` of `o`; nullptr (a content error when `o` is there) when it has none.
Object* child(Object* o, std::size_t index);
// Shows or hides child `index` of `o`.
void show_child(Object* o, std::size_t index, bool shown);
// The colour of the object's sprite or image; set_alpha keeps its colour and sets the alpha.
void tint(Object* o, Color c);
void set_alpha(Object* o, float alpha);
// A bar's fill, set or raised by `step`.
void set_fill(const Ref<Image>& bar, float amount);
void add_fill(const Ref<Image>& bar, float step);
// Plays `state` on the object's animation controller.
void play_state(const Ref<Object>& o, const std::string& state);
// Switches the object's collider on or off.
void switch_collider(Object* o, bool on);
// Switches the object's button's tap handling on or off (off, it takes no taps and is drawn
// greyed).
void switch_button(Object* o, bool on);
// Switches the object's animation controller on (its default state starts again) or off (it
// holds its pose).
void switch_animation(Object* o, bool on);
// Switches the object's interface image on or off (the object itself stays shown).
void switch_image(Object* o, bool on);
// The same for each of them (a list's highlights).
void switch_images(const std::vector<Ref<Object>>& objects, bool on);
// Shows `picture` on the object's interface image, or else its sprite.
void set_picture(Object* o, const Sprite& picture);
// The sound of the scene object called `name` (nullptr when there is none).
AudioSource* scene_sound(Engine& engine, const std::string& name);

// The referenced object at `index` (from 0) or at `number` (from 1, as buttons count), or
// nullptr when it is past either end or gone: a number read from a name or a button is checked.
template <class T>
T* at_index(const std::vector<Ref<T>>& from, int index) {
    if (index < 0 || index >= static_cast<int>(from.size())) return nullptr;
    return from[static_cast<std::size_t>(index)].get();
}
template <class T>
T* at_number(const std::vector<Ref<T>>& from, int number) {
    return at_index(from, number - 1);
}

}  // namespace nestling
