#include "content/shell/splash_content.h"

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "shell/load_scene.h"
#include "shell/splash.h"

namespace nestling {
namespace {
// Seconds from the start of the splash to the boot bar: the intro takes about 3.1 s, then the
// whole logo stays a moment on screen.
constexpr float kLogoSeconds = 4.5f;
}  // namespace

void splash_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    Object& c = ui::canvas(s, "Canvas", 0);
    ui::image(c, "Background", {0, 0}, {1280, 800}, palette::kCream);
    ui::image(c, "Glow", {0, 40}, {1100, 560}, {1.0f, 0.9f, 0.7f, 0.6f})
        .get<Image>()
        ->corner_radius = 140;

    auto& intro = s.create("SplashController").add<SplashLumenWren>();
    const char* letters[] = {"L", "U", "M", "E", "N"};
    for (int i = 0; i < 5; ++i) {
        Object& l =
            ui::image(c, std::string("Letter") + letters[i], {-300.0f + 150.0f * i, 150},
                      {150, 188}, {1, 1, 1, 0}, art.picture(std::string("splash/") + letters[i]));
        intro.Lumen.push_back(l.ref());
    }

    // The mascot row sits on the bottom edge and bobs between anchored y 189 and 209.
    Object& row = c.create_child("WrenParent");
    row.transform.set_rect({900, 260}, {0.5f, 0.0f});
    row.transform.set_anchored_position({0, 189, 0});
    Object& bird = ui::image(row, "WrenBird", {-260, 0}, {300, 240}, palette::kWhite,
                             art.picture("logo/wren"));
    Object& word = ui::image(row, "WrenWord", {40, 0}, {420, 160}, palette::kWhite,
                             art.picture("splash/wren_word"));
    for (Object* w : {&bird, &word}) {
        w->set_active(false);
        intro.Wren.push_back(w->ref());
    }
    intro.WrenParent = row.ref();

    Object& logo = s.create("SplashLogo");
    logo.add<Splash>();
    logo.add<LoadScene>();
    auto& clip = logo.add<Animator>();
    clip.add_state("Logo", Clip{.events = {{kLogoSeconds, "LoadMe"}}, .loop = false});
}

}  // namespace nestling
