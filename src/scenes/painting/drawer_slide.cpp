/*
 * Chains two tweens, the second started when the first completes.
 */
#include "scenes/painting/drawer_slide.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/tween/tweens.h"

namespace nestling {

void slide_drawer(Engine& engine, const Ref<Object>& drawer, Vec3 up, float up_seconds, Vec3 down,
                  float down_seconds) {
    Object* d = drawer.get();
    if (!d) return;
    Engine* e = &engine;
    engine.tweens()
        .move_local(*d, up, up_seconds)
        .ease(Ease::Linear)
        .on_complete([e, drawer, down, down_seconds] {
            // The drawer may be gone when the first slide ends, so the reference is looked up
            // again here instead of keeping the pointer d.
            if (Object* o = drawer.get())
                e->tweens().move_local(*o, down, down_seconds).ease(Ease::Linear);
        });
}

}  // namespace nestling
