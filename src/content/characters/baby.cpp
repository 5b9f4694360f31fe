/*
 * Builds the newborn as one sprite whose Animator holds both the sleeping and the crying clip, so
 * that a scene changes its mood by state name.
 */
#include "content/characters/baby.h"

#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/animator.h"
#include "platform/render/sprite_renderer.h"

namespace nestling {

// Both axes swell by the same 2 percent, where the cry's 1.06 by 0.94 widens the picture as it
// flattens it.
Clip baby_sleep_clip() { return {.tracks = {squash({1.02f, 1.02f}, 2.4f)}}; }

Clip baby_cry_clip(Assets& art) {
    // The crying face throughout, shaken by sobs.
    return {.tracks = {swap({art.picture("characters/baby_swaddled_cry")}, 0.7f),
                       squash({1.06f, 0.94f}, 0.35f), wiggle(5.0f, 0.7f)}};
}

Object& add_swaddled_baby(Object& parent, const std::string& name, Assets& art, Vec2 at,
                          float scale, int order, const std::string& state) {
    Object& baby = parent.create_child(name);
    baby.transform.set_local_position({at.x, at.y, 0});
    baby.transform.set_local_scale({scale, scale, 1});
    baby.add<SpriteRenderer>(art.picture("characters/baby_swaddled"), order);
    auto& animator = baby.add<Animator>();
    animator.add_state("BabySleep", baby_sleep_clip());
    animator.add_state("BabyCry", baby_cry_clip(art));
    // Not checked here: `state` has to be one of the two names added above.
    animator.default_state = state;
    return baby;
}

}  // namespace nestling
