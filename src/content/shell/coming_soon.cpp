/*
 * Lays out a fixed screen on one canvas and wires its only button to a controller that lives on an
 * object of its own, outside the canvas.
 */
#include "content/shell/coming_soon.h"

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "shell/coming_soon_screen.h"

namespace nestling {

void coming_soon_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    Object& c = ui::canvas(s, "Canvas", 0);
    ui::decor(c, "Background", {0, 0}, {1280, 800}, palette::kCream);
    ui::decor(c, "Hatching", {0, 150}, {380, 380}, {}, art.picture("shell/coming_soon"));
    ui::text(c, "Title", "Coming soon", {0, -85}, {1000, 120}, 96, palette::kPlum);
    // The controller comes before the button because on_click binds the tap to this very instance.
    auto& screen = s.create("ComingSoonController").add<ComingSoonScreen>();
    Object& home = ui::action_button(c, "Home", ui::Action::Home, {0, -225}, 150);
    ui::on_click(home, screen, &ComingSoonScreen::Home);
}

}  // namespace nestling
