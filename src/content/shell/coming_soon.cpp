#include "content/shell/coming_soon.h"

#include "content/common/ui.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace nestling {

SceneContent coming_soon(std::string scene_name) {
    return [scene_name](Scene& s) {
        Object& c = ui::canvas(s, "Canvas", 0);
        ui::image(s, c, "Background", {0, 0}, {1280, 800}, {0.99f, 0.91f, 0.8f, 1});
        ui::text(s, c, "Title", "Coming soon", {0, 120}, {1000, 140}, 110, {0.55f, 0.33f, 0.6f, 1});
        ui::text(s, c, "SceneLabel", scene_name, {0, 0}, {1000, 80}, 48, {0.4f, 0.35f, 0.45f, 1});
        Object& home = ui::button(s, c, "Home", {0, -190}, {260, 130}, {0.42f, 0.72f, 0.45f, 1}, "Home");
        Engine& e = s.engine();
        home.get<Button>()->add_listener([&e] { e.scenes().load("SelectionScene"); });
    };
}

}  // namespace nestling
