#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace nestling {

const Camera* main_camera(Engine& engine) {
    for (Object* o : engine.find_all_with_tag("MainCamera"))
        if (auto* cam = o->get<Camera>(); cam && cam->enabled()) return cam;
    return nullptr;
}

View main_view(Engine& engine) {
    const Camera* cam = main_camera(engine);
    if (!cam) return {};
    return {cam->object().transform.position().xy(), cam->half_height};
}

Vec2 screen_point_of(Engine& engine, const Object& o) {
    const View view = main_view(engine);
    if (o.transform.has_rect()) {
        const Rect r = o.transform.local_rect();
        return view.world_to_screen(o.transform.transform_point({r.x + r.w / 2, r.y + r.h / 2}));
    }
    return view.world_to_screen(o.transform.position().xy());
}

}  // namespace nestling
