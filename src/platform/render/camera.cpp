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

}  // namespace nestling
