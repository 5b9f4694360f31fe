/*
 * Makes a sticker from the template and, in a separate step, flies it to its place. The caller
 * runs spawn_sticker first, checks for null, and passes the result to fly_and_arm, whose callback
 * decides what the sticker can do after landing.
 */
#include "scenes/painting/sticker_spawn.h"

#include "kit/refs.h"
#include "platform/assets/assets.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

namespace nestling {

Object* spawn_sticker(Engine& engine, Object* sticker_template, Object* area, Vec3 made_at,
                      const std::string& name, const std::string& picture) {
    if (!sticker_template || !area) return nullptr;
    Object& sticker = engine.instantiate(*sticker_template, made_at, area);
    // Sets made_at as a place in the area's own units, whatever instantiate did with it.
    sticker.transform.set_local_position(made_at);
    sticker.name = name;
    sticker.tag = "Stickers";
    sticker.set_active(true);
    Sprite shown = engine.services().assets().picture(picture);
    if (auto* r = sticker_template->get<SpriteRenderer>())
        shown.pixels_per_unit = r->sprite.pixels_per_unit;
    set_picture(&sticker, shown);
    return &sticker;
}

void fly_and_arm(Behaviour& owner, Object& sticker, Vec3 to, float seconds, float arm_delay,
                 std::function<void(Object&)> arm) {
    Engine& engine = owner.engine();
    // The callbacks run later, so they hold Refs and look both objects up again: with the owner
    // gone nothing is armed, and a sticker destroyed meanwhile is skipped.
    Ref<Behaviour> by = owner.ref<Behaviour>();
    Ref<Object> flying = sticker.ref();
    engine.tweens()
        .move_local(sticker, to, seconds)
        .ease(Ease::Linear)
        .on_complete([by, flying, arm_delay, arm] {
            Behaviour* b = by.get();
            if (!b) return;
            b->invoke_after(arm_delay, [flying, arm] {
                if (Object* s = flying.get()) {
                    s->add<BoxCollider2D>();
                    arm(*s);
                }
            });
        });
}

}  // namespace nestling
