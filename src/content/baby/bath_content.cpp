/*
 * Assembles the bath scene in the Scene passed in, around one BabyBath controller. The controller
 * is created first because the later builders write their references into it through a shared
 * Builder. World sprites then go under a scaled room object, and the interface goes on canvases of
 * its own.
 */
#include "content/baby/bath_content.h"

#include <string>

#include "content/baby/bath_builders.h"
#include "content/common/canvas_sprite.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_bath.h"

namespace nestling {
namespace bath {

Sprite Builder::picture(const std::string& path) const { return canvas_picture(art, path); }

Object& Builder::sprite(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                        int order) const {
    return canvas_sprite(parent, name, art, path, at, order);
}

}  // namespace bath

namespace {

void add_sounds(Scene& s, BabyBath& bath) {
    add_sound(s, "Soapsound", "sounds/soap_squeak");
    add_sound(s, "ShowerSound", "sounds/splash");
    add_sound(s, "TowelSound", "sounds/towel_rub");
    // Unlike the three sounds above, this one is also stored in the controller.
    bath.KilGerms = add_sound(s, "KilGerms", "sounds/germ_pop");
    for (int i = 1; i <= 7; ++i) {
        const std::string n = std::to_string(i);
        // Appended in number order, so BabySound1 comes before BabySound2 in the list.
        bath.babsounds.push_back(add_sound(s, "BabySound" + n, "sounds/babble" + n));
    }
}

}  // namespace

void bath_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& bath = s.create("BathController").add<BabyBath>();
    // Assigning through the base class replaces just the controller's Feedback part.
    static_cast<Feedback&>(bath) = add_feedback_pool(s);
    add_sounds(s, bath);

    Object& backdrop = ui::canvas(s, "Backdrop", -100);
    ui::image(backdrop, "Bathroom", {0, 0}, {1280, 800}, palette::kWhite,
              art.picture("rooms/bathroom"))
        .get<Image>()
        ->raycast_target = false;

    // The room: world sprites laid out in canvas units, like the interface.
    Object& room = s.create("Room");
    // Children keep canvas-unit positions: y = -66 becomes -66 / kUnitsPerWorldUnit in the world.
    const float scale = 1.0f / Canvas::kUnitsPerWorldUnit;
    room.transform.set_local_scale({scale, scale, 1});
    const bath::Builder b{s, art, bath};
    // Must precede add_tools: the soap copies bath.Baby, which is set here, and the shower keeps a
    // reference to the returned foam.
    Object& foam = bath::add_baby(b, room);
    bath::add_floating_toys(b, room);
    bath::add_tools(b, room, foam);
    // Where to bring the tools: a hand over the baby, rubbing to and fro as a child's rub (see
    // bath::kRub), gone once the baby is dry.
    b.sprite(room, "Arrow", "ui/point_down", {0, 175}, bath::kArrowOrder)
        .add<Animator>()
        .add_state("Rub", {.tracks = {sway(bath::kRub, 2.0f * bath::kStrokeSeconds)}});

    // These canvases are created from the scene, outside the room, so its scale doesn't apply to
    // them.
    bath::add_interface(b);
}

}  // namespace nestling
