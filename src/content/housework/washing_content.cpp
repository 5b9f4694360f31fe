/*
 * Assembles the laundry scene and defines the builders its parts are made with. washing_content()
 * makes the controller first, because the Builder carries a reference to it and the machine and
 * basket functions store refs to their objects in its fields. The room is laid out in canvas units
 * and shrunk as a whole by its scale, while world_holder() enlarges a branch again for what needs
 * world units. The heads-up layer is added last.
 */
#include "content/housework/washing_content.h"

#include <string>

#include "content/common/canvas_sprite.h"
#include "content/common/feedback_pool.h"
#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "content/housework/washing_builders.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/housework/washing_scene.h"

namespace nestling {
namespace washing {
namespace {

// Two rows of three on a basket's top, in its world units.
constexpr float kColumn = 0.9f;
constexpr float kTopRow = 1.2f;
constexpr float kRow = 0.7f;
// A carry hint takes this long from one end to the other, then starts again.
constexpr float kCarryShown = 1.6f;

}  // namespace

// The remainder picks the column and the whole quotient the row, counted downwards: index 0 lies
// at (-0.9, 1.2), index 4 in the middle of the second row at (0, 0.5). Six clothes fill both rows;
// an index of 6 would begin a third.
Vec2 in_basket(std::size_t index) {
    const float column = static_cast<float>(index % 3) - 1.0f;
    const float row = static_cast<float>(index / 3);
    return {column * kColumn, kTopRow - row * kRow};
}

Object& Builder::sprite(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                        int order) const {
    return canvas_sprite(parent, name, art, path, at, order);
}

Object& Builder::world_sprite(Object& parent, const std::string& name, const std::string& path,
                              Vec2 at, int order) const {
    Object& o = parent.create_child(name);
    o.transform.set_local_position({at.x, at.y, 0});
    o.add<SpriteRenderer>(art.picture(path), order);
    return o;
}

Object& Builder::world_holder(Object& parent, const std::string& name, Vec2 at) const {
    Object& o = parent.create_child(name);
    o.transform.set_local_position({at.x, at.y, 0});
    // Cancels the room's scale of 1 / Canvas::kUnitsPerWorldUnit, so kWorld has to equal that
    // constant and the parent has to be in plain canvas units.
    o.transform.set_local_scale({kWorld, kWorld, 1});
    return o;
}

// The holder has no sprite of its own. What lies in the basket goes under it with an order between
// the two pictures, as the dirty clothes do at 17 between 16 and 18, and moves along with it.
Object& Builder::basket(Object& parent, const std::string& name, Vec2 at, int order,
                        int front_order) const {
    Object& b = world_holder(parent, name, at);
    world_sprite(b, name + "Back", "washing/basket_back", {0, 0}, order);
    world_sprite(b, name + "Front", "washing/basket_front", {0, 0}, front_order);
    return b;
}

Object& Builder::pointer(Object& parent, const std::string& name, Vec2 at, int order) const {
    Object& hand = sprite(parent, name, "ui/point_down", at, order);
    hand.add<DownArrowEffect>();
    hand.set_active(false);
    return hand;
}

Object& Builder::carry_hint(Object& parent, const std::string& name, Vec2 from, Vec2 to,
                            int order) const {
    Object& hand = sprite(parent, name, "emoji/point_up", from, order);
    // The track is given an offset, not an end point: the loading hint from (363, -80) to (-150,
    // -70) moves by (-513, 10).
    hand.add<Animator>().add_state("Carry", {.tracks = {move_by(to - from, kCarryShown)}});
    hand.set_active(false);
    return hand;
}

}  // namespace washing

namespace {

void add_sounds(Scene& s, CloseWashing& washing) {
    washing.Drawropensound = add_sound(s, "Drawropensound", "sounds/washing_drawer");
    washing.CLoseDoorSound = add_sound(s, "CLoseDoorSound", "sounds/washing_door");
    washing.MachineSound = add_sound(s, "MachineSound", "sounds/washing_machine", true);
    washing.MachineAlarm = add_sound(s, "MachineAlarm", "sounds/washing_alarm", true);
}

}  // namespace

void washing_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& washing = s.create("WashingController").add<CloseWashing>();
    // Assigns only the Feedback base of the controller and leaves its other fields as they are.
    static_cast<Feedback&>(washing) = add_feedback_pool(s);
    add_sounds(s, washing);

    Object& backdrop = ui::canvas(s, "Backdrop", -100);
    ui::decor(backdrop, "LaundryRoom", {0, 0}, {1280, 800}, palette::kWhite,
              art.picture("washing/room"));

    // The room: world sprites laid out in canvas units, as the controller moves them.
    Object& room = s.create("Room");
    const float scale = 1.0f / Canvas::kUnitsPerWorldUnit;
    room.transform.set_local_scale({scale, scale, 1});
    const washing::Builder b{s, art, washing};
    washing::add_machine(b, room);
    washing::add_baskets(b, room);
    washing::add_yard(b);
    add_mini_game_hud(s, washing, washing::kHudOrder);
}

}  // namespace nestling
