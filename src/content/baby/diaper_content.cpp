/*
 * Assembles the diaper scene around one controller. The controller is created first, and a shared
 * Builder then carries it, with the scene and the pictures, to the two view builders, which write
 * the objects they make into its fields. The HUD and its home hint come last.
 */
#include "content/baby/diaper_content.h"

#include "content/baby/diaper_builders.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "scenes/baby/diaper_scene.h"

namespace nestling {

void diaper_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& diaper = s.create("DiaperController").add<DiaperScene>();
    // Assigns only the Feedback base of the controller, leaving its other fields as they are.
    static_cast<Feedback&>(diaper) = add_feedback_pool(s);
    diaper.BrushSound = add_sound(s, "BrushSound", "sounds/brush_swish");

    Object& backdrop = ui::canvas(s, "Backdrop", diaper::kBackdropOrder);
    ui::decor(backdrop, "DesignRoom", {0, 0}, {1280, 800}, palette::kWhite,
              art.picture("diaper/studio"));

    const diaper::Builder b{s, art, diaper};
    diaper::add_design(b);
    diaper::add_changing_view(b);
    // No Next and no board: the change ends with the baby asleep, and Home leads out.
    MiniGameHud hud =
        add_mini_game_hud(s, diaper, diaper::kHudOrder, {.coins = true, .board = false});
    Object& home_hint = ui::decor(hud.canvas, "HomeHint", {-455, 325}, {90, 90}, palette::kWhite,
                                  art.picture("ui/point_left"));
    home_hint.add<LeftArrowEffect>();
    // Starts hidden; the controller keeps the reference through which it can be shown.
    home_hint.set_active(false);
    diaper.HomeHint = home_hint.ref();
}

}  // namespace nestling
