/*
 * Builds the pieces of a packing scene as world sprites over a canvas backdrop. add_sprite() does
 * the common work; the thing, place and pointer builders call it with their own fixed draw order,
 * then add what sets them apart. Nothing is kept between calls: the caller gets a reference to the
 * new object and wires it up.
 */
#include "content/housework/packing_room.h"

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling::packing {
namespace {

// The hint: a glow the size of a cubby behind the thing, and a hand pressing its lower right.
constexpr float kGlowScale = 0.95f;
constexpr Vec2 kHandAt{0.5f, -0.55f};
constexpr float kHandScale = 0.7f;

}  // namespace

Object& add_sprite(Scene& s, const std::string& name, const std::string& picture, Vec2 at,
                   int order) {
    Object& o = s.create(name);
    o.transform.set_position({at.x, at.y, 0});
    o.add<SpriteRenderer>(s.engine().services().assets().picture(picture), order);
    return o;
}

void add_bedroom(Scene& s) {
    Object& backdrop = ui::canvas(s, "Backdrop", -100);
    ui::decor(backdrop, "Bedroom", {0, 0}, {1280, 800}, palette::kWhite,
              s.engine().services().assets().picture("rooms/bedroom"));
    add_sprite(s, "Bookcase", "housework/bookcase", kBookcaseAt, kBookcaseOrder);
}

Object& add_thing(Scene& s, const std::string& name, const std::string& picture, Vec2 at,
                  bool hinted) {
    Assets& art = s.engine().services().assets();
    Object& thing = add_sprite(s, name, picture, at, kThingOrder);
    // The grab square is 1.6 units a side and the cubbies are 2 apart across and 1.94 down, so
    // neighbours on the shelves do not overlap.
    thing.add<BoxCollider2D>(Vec2{kGrip, kGrip});

    Object& hint = thing.create_child(name + "Hint");
    hint.add<SpriteRenderer>(art.picture("housework/glow"), kGlowOrder);
    hint.transform.set_local_scale({kGlowScale, kGlowScale, 1});
    Object& hand = hint.create_child(name + "Hand");
    hand.add<SpriteRenderer>(art.picture("emoji/point_up"), kHandOrder);
    // The hint's scale also applies to the hand, so position and size are divided by it: 0.5 /
    // 0.95 is about 0.526, which the parent brings back to 0.5.
    hand.transform.set_local_position({kHandAt.x / kGlowScale, kHandAt.y / kGlowScale, 0});
    hand.transform.set_local_scale({kHandScale / kGlowScale, kHandScale / kGlowScale, 1});
    hand.add<DownArrowEffect>();
    // The hand hangs under the hint, so this one switch covers both.
    hint.set_active(hinted);
    return thing;
}

Object& add_place(Scene& s, const std::string& thing, const std::string& picture, Vec2 at) {
    Object& place = add_sprite(s, thing + "a", picture, at, kPackedOrder);
    // White at alpha 0 leaves the object active but unseen; raising the alpha alone brings out the
    // picture's own colours.
    place.get<SpriteRenderer>()->color = {1, 1, 1, 0};
    return place;
}

Object& add_pointer(Scene& s, const std::string& name, Vec2 at, bool shown) {
    Object& pointer = add_sprite(s, name, "ui/point_down", at, kPointerOrder);
    pointer.add<DownArrowEffect>();
    pointer.set_active(shown);
    return pointer;
}

}  // namespace nestling::packing
