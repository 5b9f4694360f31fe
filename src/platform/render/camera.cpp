#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace nestling {

View main_view(Engine& engine) {
    for (Object* o : engine.find_all_with_tag("MainCamera"))
        if (auto* cam = o->get<Camera>(); cam && cam->enabled())
            return {o->transform.position().xy(), cam->half_height};
    return {};
}

}  // namespace nestling
