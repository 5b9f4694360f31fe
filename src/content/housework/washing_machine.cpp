// The washing machine against the laundry room's wall: the start button at the top left of its
// panel and the detergent drawer at the top right, the drum's window with its door hinged on
// the left, and the bottle that flies in from the right to pour. The machine's parts are in its
// own canvas units; the drum's six places in world units (see washing_builders.h).
#include <cmath>
#include <string>
#include <vector>

#include "content/common/palette.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "content/housework/washing_builders.h"
#include "kit/effects/blinks.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_presets.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/housework/washing_scene.h"
#include "scenes/housework/washing_targets.h"

namespace nestling::washing {
namespace {

// The machine in the room, and its parts in the machine's own units (canvas units).
constexpr Vec2 kMachineAt{-150, -40};
constexpr Vec2 kDrumAt{0, -30};
constexpr Vec2 kDrawerAt{55, 230};
constexpr Vec2 kDrawerSize{150, 66};
constexpr Vec2 kOpenDrawerAt{55, 214};
constexpr Vec2 kOpenDrawerSize{190, 100};
constexpr Vec2 kPowderAt{55, 222};
constexpr Vec2 kOnAt{-150, 232};
constexpr float kOnSize = 84;
constexpr Vec2 kShineAt{190, 120};
constexpr Vec2 kHingeAt{kDrumAt.x - 150, kDrumAt.y};
constexpr float kDoorSize = 300;
// In the room: the bottle waits off the right edge; the powder falls from its mouth when it is
// tilted at PowderCol::kPouringAt; the hints.
constexpr Vec2 kBottleWaits{PowderCol::kGone.x, PowderCol::kGone.y};
constexpr Vec2 kPowderFallsFrom{-78, 262};
constexpr Vec2 kDrawerHintAt{-95, 310};
constexpr Vec2 kOnHintAt{-300, 310};
constexpr Vec2 kDoorHintAt{-450, 120};

// The running machine: the drum turns, the machine shakes a little.
constexpr float kTurnSeconds = 1.2f;
constexpr float kShake = 3.0f;  // canvas units
constexpr float kShakePeriod = 0.16f;
// The bottle pours with a little shake of its own.
constexpr float kPourShake = 2.0f;
constexpr float kPourShakePeriod = 0.25f;

// The drum's places, on a ring about its middle (world units), the clothes shrunk to fit.
constexpr float kRing = 0.55f;
constexpr float kInDrum = 0.75f;
constexpr Color kClear{1, 1, 1, 0};

Vec2 ring_place(std::size_t index) {
    constexpr float kStep = 60.0f * 3.14159265f / 180.0f;
    const float a = static_cast<float>(index) * kStep + kStep / 2.0f;
    return {kRing * std::cos(a), kRing * std::sin(a)};
}

// A machine part that is tapped: its picture, and over it a clear area named `name` + "Touch"
// with the button, so that the picture keeps its colours while the button is off.
Object& machine_button(const Builder& b, Object& parent, const std::string& name,
                       const std::string& picture, Vec2 at, Vec2 size, void (CloseWashing::*tap)(),
                       bool on) {
    Object& part = ui::decor(parent, name, at, size, palette::kWhite, b.art.picture(picture));
    Object& touch = ui::image(part, name + "Touch", {0, 0}, size, kClear);
    touch.add<Button>().interactable = on;
    ui::on_click(touch, b.washing, tap);
    return part;
}

void add_drum(const Builder& b, Object& machine) {
    Object& drum = b.sprite(machine, "Drum", "washing/drum", kDrumAt, kDrumOrder);
    Object& places = b.world_holder(drum, "DrumClothes", {0, 0});
    for (std::size_t i = 0; i < kClothes.size(); ++i) {
        const std::string name = "suit" + std::to_string(i + 1) + "a";
        Object& place =
            b.world_sprite(places, name, kClothes[i].dirty, ring_place(i), kEmptyPlaceOrder);
        place.tag = "suit";
        place.transform.set_local_scale({kInDrum, kInDrum, 1});
        place.get<SpriteRenderer>()->color = kClear;
    }

    Object& suds = b.sprite(machine, "Bubbles", "washing/foam", kDrumAt, kFoamOrder);
    suds.get<SpriteRenderer>()->color = kClear;
    b.washing.Bubbles = suds.ref();

    Object& rising = machine.create_child("bubble");
    rising.transform.set_local_position({kDrumAt.x, kDrumAt.y, 0});
    ParticleSettings bubbles = foam();
    bubbles.shape_size = 1.2f;
    bubbles.tint_sprites = false;
    auto& effect =
        rising.add<ParticleSystem>(bubbles, std::vector<Sprite>{b.art.picture("emoji/bubbles")});
    effect.sorting_order = kShineOrder;
    b.washing.bubble = effect.ref<ParticleSystem>();
}

void add_door(const Builder& b, Object& machine, Object& room) {
    Object& hinge = machine.create_child("DoorHinge");
    hinge.transform.set_local_position({kHingeAt.x, kHingeAt.y, 0});
    hinge.transform.set_local_scale({0.01f, 0.01f, 1});
    Object& door = hinge.create_child("Door");
    door.transform.set_local_scale(CloseWashing::kDoorOpen);
    door.add<Canvas>().sorting_order = kDoorOrder;
    // Open, the door stands to the left of its hinge; shut (mirrored), over the drum.
    machine_button(b, door, "DoorGlass", "washing/door", {-kDoorSize / 2, 0},
                   {kDoorSize, kDoorSize}, &CloseWashing::CloseDoor, false);
    b.washing.Door = door.ref();
    b.washing.DoorArrow1 = b.pointer(room, "DoorArrow1", kDoorHintAt, kHintOrder).ref();
}

void add_panel(const Builder& b, Object& machine, Object& room) {
    Object& panel = machine.create_child("Panel");
    panel.add<Canvas>().sorting_order = kPanelOrder;
    b.washing.Drawer1 = machine_button(b, panel, "Drawer1", "washing/drawer_closed", kDrawerAt,
                                       kDrawerSize, &CloseWashing::DrawerOpen, true)
                            .ref();
    Object& open = machine_button(b, panel, "Drawer2", "washing/drawer_open", kOpenDrawerAt,
                                  kOpenDrawerSize, &CloseWashing::DrawerClose, false);
    open.set_active(false);
    b.washing.Drawer2 = open.ref();

    // The start button's light: unlit until the machine runs.
    Object& on = ui::image(panel, "On", kOnAt, {kOnSize, kOnSize}, kClear,
                           b.art.picture("washing/on_light"));
    auto& button = on.add<Button>();
    button.interactable = false;
    ui::on_click(on, b.washing, &CloseWashing::OnMachine);
    b.washing.On = button.ref<Button>();

    Object& shine = b.sprite(machine, "starshine", "emoji/sparkles", kShineAt, kShineOrder);
    shine.add<BlinkEffect>();
    for (int i = 0; i < 2; ++i) {
        Object& glint =
            b.sprite(shine, "Glint" + std::to_string(i + 1), "emoji/sparkles",
                     {i == 0 ? -400.0f : -10.0f, i == 0 ? -150.0f : -330.0f}, kShineOrder);
        glint.add<BlinkEffect>();
    }
    shine.set_active(false);
    b.washing.starshine = shine.ref();

    b.washing.ArrowOfDrawer = b.pointer(room, "ArrowOfDrawer", kDrawerHintAt, kHintOrder).ref();
    b.washing.ArrowOfDrawer->set_active(true);  // the first thing to do
    b.washing.MachinOnArrow = b.pointer(room, "MachinOnArrow", kOnHintAt, kHintOrder).ref();
}

void add_detergent(const Builder& b, Object& machine, Object& room) {
    // The powder in the open drawer, grown from nothing to full size (kFullLayer).
    Object& holder = machine.create_child("PowderHolder");
    holder.transform.set_local_position({kPowderAt.x, kPowderAt.y, 0});
    const float unit = 1.0f / PowderCol::kFullLayer;
    holder.transform.set_local_scale({unit, unit, 1});
    Object& layer = b.sprite(holder, "LayerDetergent", "washing/powder", {0, 0}, kPowderOrder);
    layer.transform.set_local_scale({0, 0, 0});
    b.washing.LayerDetergent = layer.ref();

    Object& bottle = b.sprite(room, "Cleaner", "washing/bottle", kBottleWaits, kBottleOrder);
    bottle.add<Animator>().add_state("Pour", {.tracks = {bob(kPourShake, kPourShakePeriod)}});
    bottle.get<Animator>()->set_enabled(false);
    b.washing.Cleaner = bottle.ref();

    Object& falling = room.create_child("Soap");
    falling.transform.set_local_position({kPowderFallsFrom.x, kPowderFallsFrom.y, 0});
    ParticleSettings powder = shower_water();
    powder.rate = 50.0f;
    powder.speed_min = 1.5f, powder.speed_max = 2.2f;
    powder.colors = {{1, 1, 1, 0.95f}, {0.75f, 0.88f, 1.0f, 0.95f}};
    auto& soap = falling.add<ParticleSystem>(powder);
    soap.sorting_order = kBottleOrder;

    // The drawer's target: the pour, and a detergent box tagged "Gel" if one is offered.
    Object& area = machine.create_child("PowederCol");
    area.transform.set_local_position({kDrawerAt.x, kDrawerAt.y, 0});
    area.add<BoxCollider2D>(kOpenDrawerSize).is_trigger = true;
    auto& target = area.add<PowderCol>();
    target.Powder = bottle.ref();
    target.Soap = soap.ref<ParticleSystem>();
    target.pouringsound = add_sound(area, "pouringsound", "sounds/washing_pour", true);
}

}  // namespace

void add_machine(const Builder& b, Object& room) {
    Object& machine = b.sprite(room, "Machine", "washing/machine", kMachineAt, kMachineOrder);
    Animator& run = machine.add<Animator>();
    run.add_state("Run",
                  {.tracks = {bob(kShake, kShakePeriod), rotate(360.0f, kTurnSeconds, "Drum")}});
    run.set_enabled(false);
    b.washing.Machine = machine.ref();
    add_drum(b, machine);
    add_door(b, machine, room);
    add_panel(b, machine, room);
    add_detergent(b, machine, room);
}

}  // namespace nestling::washing
