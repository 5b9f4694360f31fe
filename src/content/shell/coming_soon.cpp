#include "content/shell/coming_soon.h"

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace nestling {

SceneContent coming_soon(std::string scene_name) {
    return [scene_name](Scene& s) {
        Object& c = ui::canvas(s, "Canvas", 0);
        ui::image(c, "Background", {0, 0}, {1280, 800}, palette::kCream);
        ui::text(c, "Title", "Coming soon", {0, 120}, {1000, 140}, 110, palette::kPlum);
        ui::text(c, "SceneLabel", scene_name, {0, 0}, {1000, 80}, 48, palette::kInk);
        Object& home = ui::button(c, "Home", {0, -190}, {260, 130}, palette::kGrass, "Home");
        Engine& e = s.engine();
        home.get<Button>()->add_listener([&e] { e.scenes().load("SelectionScene"); });
    };
}

}  // namespace nestling
