#include "shell/dont_destroy.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/widgets.h"

namespace nestling {

void Dont_Destroy::awake() {
    bind_event("SetOrder", [this] { SetOrder(); });
    bind_event("SetOrderAfter", [this] { SetOrderAfter(); });
}

void Dont_Destroy::update() {
    // Our canvases draw in screen space, so the camera only needs to be known, not bound. The
    // engine keeps its few cameras in a list: no walk of the scene every tick.
    const Camera* c = main_camera(engine());
    cam = c ? c->object().ref() : Ref<Object>();
}

Canvas* Dont_Destroy::the_canvas() {
    Object* o = canvas.get();
    Canvas* c = o ? o->get<Canvas>() : nullptr;
    if (!c) engine().log().content_error("Dont_Destroy has no canvas");
    return c;
}

void Dont_Destroy::SetOrder() {
    if (Canvas* c = the_canvas()) c->sorting_order = 200;
}

void Dont_Destroy::SetOrderAfter() {
    Scene* s = engine().scenes().active();
    if (Canvas* c = the_canvas()) c->sorting_order = s && s->build_index() == 4 ? 11 : 5;
}

}  // namespace nestling
