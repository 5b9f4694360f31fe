/*
 * Carries values between a tween's four plain floats and the typed properties of objects and
 * components. Reads and writes go through a pair of switches that handle the whole value; the
 * public functions add the choice of a single axis on top. The two switches must agree on the
 * layout of each property, or a tween would write back something other than what it read.
 */
#include "platform/tween/tween_property.h"

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

TweenValue from_vec(Vec3 v) { return {v.x, v.y, v.z, 0.0f}; }
// The fourth float is dropped here, as positions and scales have three channels.
Vec3 to_vec(const TweenValue& v) { return {v[0], v[1], v[2]}; }
TweenValue from_color(Color c) { return {c.r, c.g, c.b, c.a}; }
Color to_color(const TweenValue& v) { return {v[0], v[1], v[2], v[3]}; }

// Walks from the object up to its root. A child at 350 degrees under a parent at 30 reads 380, not
// 20.
float unnormalised_rotation(const Object& o) {
    float sum = 0.0f;
    for (const Object* p = &o; p; p = p->parent()) sum += p->transform.local_rotation();
    return sum;
}

// The casts are unchecked: the component must be of the type that the property names. The default
// branch serves SpriteColor. The reference returned lets reading and writing share this choice.
Color& color_of(TweenProperty p, Component& c) {
    switch (p) {
        case TweenProperty::ImageColor:
            return static_cast<Image&>(c).color;
        case TweenProperty::TextColor:
            return static_cast<Text&>(c).color;
        default:
            return static_cast<SpriteRenderer&>(c).color;
    }
}

// For the colour and fill properties c must not be null; the others ignore it. Channels a property
// does not have read as 0.
TweenValue read_whole(TweenProperty p, Object& o, Component* c) {
    Transform& t = o.transform;
    switch (p) {
        case TweenProperty::Position:
            return from_vec(t.position());
        case TweenProperty::LocalPosition:
            return from_vec(t.local_position());
        case TweenProperty::AnchoredPosition:
            return from_vec(t.anchored_position());
        case TweenProperty::LocalScale:
            return from_vec(t.local_scale());
        case TweenProperty::Rotation:
            return {unnormalised_rotation(o), 0.0f, 0.0f, 0.0f};
        case TweenProperty::LocalRotation:
            return {t.local_rotation(), 0.0f, 0.0f, 0.0f};
        case TweenProperty::SpriteColor:
        case TweenProperty::ImageColor:
        case TweenProperty::TextColor:
            return from_color(color_of(p, *c));
        case TweenProperty::ImageFill:
            return {static_cast<Image*>(c)->fill_amount(), 0.0f, 0.0f, 0.0f};
    }
    return {};
}

// Expects the layout that read_whole returns. Rotations and fill take only the first float.
void write_whole(TweenProperty p, Object& o, Component* c, const TweenValue& v) {
    Transform& t = o.transform;
    switch (p) {
        case TweenProperty::Position:
            t.set_position(to_vec(v));
            return;
        case TweenProperty::LocalPosition:
            t.set_local_position(to_vec(v));
            return;
        case TweenProperty::AnchoredPosition:
            t.set_anchored_position(to_vec(v));
            return;
        case TweenProperty::LocalScale:
            t.set_local_scale(to_vec(v));
            return;
        case TweenProperty::Rotation:
            t.set_rotation(v[0]);
            return;
        case TweenProperty::LocalRotation:
            t.set_local_rotation(v[0]);
            return;
        case TweenProperty::SpriteColor:
        case TweenProperty::ImageColor:
        case TweenProperty::TextColor:
            color_of(p, *c) = to_color(v);
            return;
        case TweenProperty::ImageFill:
            static_cast<Image*>(c)->set_fill_amount(v[0]);
            return;
    }
}

}  // namespace

int channel_count(TweenProperty p) {
    switch (p) {
        case TweenProperty::Position:
        case TweenProperty::LocalPosition:
        case TweenProperty::AnchoredPosition:
        case TweenProperty::LocalScale:
            return 3;
        case TweenProperty::SpriteColor:
        case TweenProperty::ImageColor:
        case TweenProperty::TextColor:
            return 4;
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation:
        case TweenProperty::ImageFill:
            return 1;
    }
    return 1;
}

TweenValue read_property(TweenProperty p, TweenAxis axis, Object& object, Component* component) {
    const TweenValue whole = read_whole(p, object, component);
    if (axis == TweenAxis::All) return whole;
    // The enumerator's number is the channel's index, so Y picks index 1. The result moves to
    // index 0, where a tween of one axis keeps its value.
    return {whole[static_cast<std::size_t>(axis)], 0.0f, 0.0f, 0.0f};
}

void write_property(TweenProperty p, TweenAxis axis, Object& object, Component* component,
                    const TweenValue& value) {
    if (axis == TweenAxis::All) {
        write_whole(p, object, component, value);
        return;
    }
    // Reads the present value, not the one from the tween's start, so changes made meanwhile to
    // the other channels survive. With an object at (1, 2, 3), a Y tween at 5 writes (1, 5, 3).
    TweenValue whole = read_whole(p, object, component);
    whole[static_cast<std::size_t>(axis)] = value[0];
    write_whole(p, object, component, whole);
}

}  // namespace nestling
