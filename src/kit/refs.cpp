/*
 * Small helpers that let controllers act on scene references without checking them first. Each
 * returns quietly on a null object, then looks up the component it needs and logs a content error
 * naming the object if that is absent. Callers get no failure result from the void helpers, so the
 * log is the only sign of a skipped effect.
 */
#include "kit/refs.h"

#include "kit/appearance.h"
#include "kit/required.h"
#include "platform/core/engine.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling {

void play(const Ref<ParticleSystem>& effect) {
    if (ParticleSystem* e = effect.get()) e->play();
}

void stop(const Ref<ParticleSystem>& effect) {
    if (ParticleSystem* e = effect.get()) e->stop();
}

Object* child(Object* o, std::size_t index) {
    if (!o) return nullptr;
    Object* c = o->child(index);
    // Reached only with a real parent, so a null parent stays silent while a bad index is
    // reported.
    if (!c)
        o->engine().log().content_error("\"" + o->name + "\" has no child " +
                                        std::to_string(index));
    return c;
}

void show_child(Object* o, std::size_t index, bool shown) {
    if (Object* c = child(o, index)) c->set_active(shown);
}

void tint(Object* o, Color c) {
    // set_tint() reports whether it found a picture to colour; the null test must come first
    // because o is dereferenced.
    if (o && !set_tint(*o, c))
        o->engine().log().content_error("\"" + o->name + "\" has no picture");
}

void set_alpha(Object* o, float alpha) {
    if (!o) return;
    // The current colour is read first so that only alpha changes.
    if (auto c = tint_of(*o))
        set_tint(*o, {c->r, c->g, c->b, alpha});
    else
        o->engine().log().content_error("\"" + o->name + "\" has no picture to fade");
}

void set_fill(const Ref<Image>& bar, float amount) {
    if (Image* i = bar.get()) i->set_fill_amount(amount);
}

void add_fill(const Ref<Image>& bar, float step) {
    // Relative to the present fill: 0.25 with a step of 0.1 becomes 0.35, and a negative step
    // lowers the bar.
    if (Image* i = bar.get()) i->set_fill_amount(i->fill_amount() + step);
}

void play_state(const Ref<Object>& o, const std::string& state) {
    if (Object* p = o.get())
        if (auto* a = required<Animator>(*p, "animator")) a->play(state);
}

void switch_collider(Object* o, bool on) {
    if (!o) return;
    if (auto* c = required<Collider>(*o, "collider")) c->set_enabled(on);
}

void switch_button(Object* o, bool on) {
    if (!o) return;
    if (auto* b = required<Button>(*o, "button")) b->interactable = on;
}

void switch_animation(Object* o, bool on) {
    if (!o) return;
    if (auto* a = required<Animator>(*o, "animator")) a->set_enabled(on);
}

void switch_image(Object* o, bool on) {
    if (!o) return;
    if (auto* image = required<Image>(*o, "image")) image->set_enabled(on);
}

void set_picture(Object* o, const Sprite& picture) {
    if (!o) return;
    // The interface image takes precedence, so on an object with both components the sprite
    // renderer is left alone.
    if (auto* image = o->get<Image>())
        image->sprite = picture;
    else if (auto* sprite = o->get<SpriteRenderer>())
        sprite->sprite = picture;
    else
        o->engine().log().content_error("\"" + o->name + "\" has no picture");
}

void switch_images(const std::vector<Ref<Object>>& objects, bool on) {
    for (const Ref<Object>& o : objects) switch_image(o.get(), on);
}

AudioSource* scene_sound(Engine& engine, const std::string& name) {
    // Looked up by name on each call. An unknown name gives nullptr without a log, whereas an
    // object lacking the sound is logged.
    Object* o = engine.find(name);
    return o ? required<AudioSource>(*o, "sound") : nullptr;
}

}  // namespace nestling
