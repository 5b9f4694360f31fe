#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

#include <memory>
#include <vector>

namespace nestling {

namespace {

// Every camera attached to a live object of the engine, in no particular order.
struct Cameras {
    std::vector<std::weak_ptr<Camera>> list;
};

const Camera* main_camera_by_walk(Engine& engine) {
    for (Object* o : engine.find_all_with_tag("MainCamera"))
        if (auto* cam = o->get<Camera>(); cam && cam->enabled()) return cam;
    return nullptr;
}

}  // namespace

void Camera::on_attached() {
    engine().run_state<Cameras>().list.push_back(
        std::static_pointer_cast<Camera>(shared_from_this()));
}

void Camera::on_detached() {
    std::erase_if(engine().run_state<Cameras>().list, [this](const std::weak_ptr<Camera>& w) {
        const auto c = w.lock();
        return !c || c.get() == this;
    });
}

// The walk's answer, from the few cameras there are: a camera qualifies as the walk would take
// it. Only when two qualify does the hierarchy order decide, and the walk is asked.
const Camera* main_camera(Engine& engine) {
    const Scene* active = engine.scenes().active();
    const Camera* found = nullptr;
    for (const auto& w : engine.run_state<Cameras>().list) {
        const auto cam = w.lock();
        if (!cam || !cam->enabled()) continue;
        const Object& o = cam->object();
        if (o.tag != "MainCamera" || o.get<Camera>() != cam.get()) continue;
        if (!(o.persistent() || o.scene() == active) || !o.active_in_hierarchy()) continue;
        if (found) return main_camera_by_walk(engine);
        found = cam.get();
    }
    return found;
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
