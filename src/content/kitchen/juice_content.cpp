// The juice's panel: the plate with two oranges (waiting off the right edge), the knife that
// grows in beside it, the juicer (off the left edge) with its jug, lid and button, and the glass
// (off the right edge) that mom drinks from.
//
// Each orange lies on the plate in a holder of world units: the whole orange over its two
// halves, the dashed cut path across it with the seven cut points and the hand that shows the
// cut. The first orange's halves show under it from the start (its picture fades at the cut);
// the second's are clear until the cut. Three halves go into the juicer; the fourth stays on
// the plate.
//
// The juicer is a blender: the jug (its jar) stands on the base, under the lid; the pieces drop
// into the jar. The jug's holder is placed and scaled so that the jug's home in it and the
// place where it pours over the glass are the two points the stage moves it between.
#include <string>

#include "content/common/ui.h"
#include "content/kitchen/cooking_builders.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/kitchen/cooking_drag.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/juice_making.h"
#include "scenes/kitchen/juice_targets.h"

namespace nestling::cooking {
namespace {

constexpr float kWorld = Canvas::kUnitsPerWorldUnit;  // canvas units in a world unit
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// Draw orders, back to front.
constexpr int kJugOrder = 3;  // the jar's back; its blades and the pieces at 4, juice 5, front 6
constexpr int kInsideOrder = 4;
constexpr int kJuiceOrder = 5;
constexpr int kJugFrontOrder = 6;
constexpr int kLidOrder = 7;
constexpr int kBaseOrder = 8;
constexpr int kHalfOrder = 9;
constexpr int kOrangeOrder = 10;
constexpr int kPathOrder = 11;
constexpr int kMarkOrder = 12;
constexpr int kJuiceKnifeOrder = 14;
constexpr int kGlassBackOrder = 15;  // its juice at 16, its front at 17

// The plate and where each orange lies on it (canvas units).
constexpr Vec2 kPlateWaits{1300.0f, -128.4f};
constexpr float kOrangesApart = 72.0f;
constexpr float kOrangesUp = 28.0f;
// An orange, in world units: its size, its halves' middles, its cut points down the cut path.
constexpr float kHalfWidth = 0.65f;
constexpr float kFirstPointY = 0.57f;
constexpr float kPointStep = 0.19f;
// Wide for a sweep a little beside the path; low, so that the knife's edge (0.08 high on screen)
// is on one point at a time.
constexpr Vec2 kPointBox{0.9f, 0.06f};
constexpr float kHintReach = 1.1f;  // the hand's slide down the cut path

// The knife (canvas units) and its edge near the blade's tip (its own units).
constexpr Vec2 kKnifeAt{262.0f, -96.0f};
constexpr Vec2 kEdgeAt{-0.05f, -0.8f};
constexpr Vec2 kEdgeBox{0.22f, 0.062f};

// The juicer, in world units from its middle: the jug's holder puts the jug's home on the base
// and its pouring place over the glass (see GlassJuice).
constexpr Vec2 kBaseAt{0.0f, -0.25f};
constexpr float kJugScale = 0.483f;
constexpr Vec2 kJugPlace{2.193f, 0.716f};
// The jug's pictures are drawn 1 / kJugScale larger in its holder, so that a pixel of them is
// a hundredth of a world unit on screen, as every other picture's.
constexpr float kJugPixelsPerUnit = 100.0f * kJugScale;
constexpr Vec2 kBladesAt{-0.145f, -2.17f};  // in the jug's own units
constexpr Vec2 kJuiceAt{-0.145f, -2.48f};   // the bottom of the jar, in the jug's units
constexpr float kPieceStartY = 3.9f;
constexpr float kPieceTurns[3] = {-30.0f, 0.0f, 30.0f};
constexpr Vec2 kOpeningAt{0.0f, 2.1f};
constexpr Vec2 kOpeningBox{1.9f, 2.6f};
constexpr Vec2 kLidWaits{0.0f, 4.6f};
constexpr Vec2 kSwirlAt{0.0f, 1.55f};
constexpr Vec2 kButtonAt{0.0f, -0.3f};
constexpr Vec2 kButtonSize{70.0f, 70.0f};  // canvas units

// The glass, in world units from its rim: a picture twice its height, the glass below the middle.
constexpr Vec2 kGlassWaits{1300.0f, -123.0f};
constexpr Vec2 kGlassBox{1.05f, 1.45f};
constexpr Vec2 kGlassBoxAt{0.0f, -0.72f};
constexpr Vec2 kLevelAt{0.0f, -1.39f};
constexpr Vec3 kLevelEmpty{0.88f, 0.0f, 1.0f};
constexpr Vec2 kStreamAt{-0.2f, 1.75f};
constexpr Vec2 kStrawAt{-0.05f, 0.25f};

Object& world_sprite(const Builder& b, Object& parent, const std::string& name,
                     const std::string& path, Vec2 at, int order) {
    return b.sprite(parent, name, path, at, order, false);
}

constexpr Vec2 kDown{0.0f, -1.0f};
constexpr Vec2 kLeft{-1.0f, 0.0f};
constexpr Vec2 kRight{1.0f, 0.0f};

ParticleSettings juice_stream() {
    ParticleSettings s;
    s.looping = true;
    s.rate = 60.0f;
    s.duration = 0.5f;
    s.max_particles = 80;
    s.lifetime_min = 0.5f, s.lifetime_max = 0.56f;  // the drops end in the glass
    s.speed_min = 0.2f, s.speed_max = 0.4f;
    s.direction = -90.0f;
    s.spread = 10.0f;
    s.gravity = {0.0f, -10.0f};
    s.size_min = 0.1f, s.size_max = 0.16f;
    s.colors = {{1.0f, 0.62f, 0.12f, 1.0f}, {1.0f, 0.72f, 0.2f, 1.0f}};
    return s;
}

struct Orange {
    Object& holder;
    Object& path;  // the cut path, with the cut points and the hand
    Object& hint;
    std::vector<Ref<Object>> points;
};

Orange add_orange(const Builder& b, Object& plate, const std::string& name, float x) {
    Object& holder = b.holder(plate, name, {x, kOrangesUp}, kWorld);
    Object& path = world_sprite(b, holder, name + "Path", "kitchen/juice_cut_line", {}, kPathOrder);
    std::vector<Ref<Object>> points;
    for (int k = 0; k < KnifeJuiceCol::kPoints; ++k) {
        Object& point =
            world_sprite(b, path, name + "Point" + std::to_string(k + 1), "kitchen/juice_cut_mark",
                         {0.0f, kFirstPointY - kPointStep * static_cast<float>(k)}, kMarkOrder);
        point.tag = "juiceCol";
        point.get<SpriteRenderer>()->color = kClear;
        auto& box = point.add<BoxCollider2D>(kPointBox);
        box.set_enabled(k == 0);  // only the next point takes the knife
        points.push_back(point.ref());
    }
    Object& hint =
        b.sprite(path, name + "CutHint", "ui/point_down", {0.45f, 0.4f}, kArrowOrder, false);
    hint.add<Animator>().add_state(
        "Cut", Clip{.tracks = {Track{TrackChannel::Offset,
                                     {{0.0f, {0.0f, 0.0f}}, {1.0f, {0.0f, -kHintReach}}},
                                     KeyEase::Smooth}},
                    .length = 1.3f});
    hint.set_active(false);
    return {holder, path, hint, std::move(points)};
}

void add_plate_and_knife(const Builder& b, Object& panel, JuiceMaking& juice) {
    Object& plate = b.sprite(panel, "JuicePlate", "kitchen/plate", kPlateWaits, kPlateOrder);
    juice.Plate = plate.ref();

    Orange one = add_orange(b, plate, "Orange1", -kOrangesApart);
    Object& left = world_sprite(b, one.holder, "left", "kitchen/orange_half",
                                {-kHalfWidth / 2.0f, 0.0f}, kHalfOrder);
    Object& right = world_sprite(b, one.holder, "right", "kitchen/orange_half",
                                 {kHalfWidth / 2.0f, 0.0f}, kHalfOrder);
    right.transform.set_local_scale({-1.0f, 1.0f, 1.0f});
    Object& whole1 =
        world_sprite(b, one.holder, "Orange1Whole", "kitchen/orange", {}, kOrangeOrder);

    Orange two = add_orange(b, plate, "Orange2", kOrangesApart);
    Object& apart = b.holder(two.holder, "Orange2Apart", {0.0f, 0.0f});
    Object& left2 = world_sprite(b, apart, "left2", "kitchen/orange_half",
                                 {-kHalfWidth / 2.0f, 0.0f}, kHalfOrder);
    Object& right2 = world_sprite(b, two.holder, "Orange2Right", "kitchen/orange_half",
                                  {kHalfWidth / 2.0f, 0.0f}, kHalfOrder);
    right2.transform.set_local_scale({-1.0f, 1.0f, 1.0f});
    for (Object* half : {&left2, &right2}) half->get<SpriteRenderer>()->color = kClear;
    Object& whole2 =
        world_sprite(b, two.holder, "Orange2Whole", "kitchen/orange", {}, kOrangeOrder);
    for (Object* piece : {&right, &left, &left2}) {
        piece->tag = "orangepec";
        juice.slice.push_back(piece->ref());
    }
    juice.Arrow1 = one.hint.ref();
    juice.Arrow2 = two.hint.ref();

    Object& knife =
        world_sprite(b, panel, "knifeJ", "kitchen/juice_knife", kKnifeAt, kJuiceKnifeOrder);
    knife.transform.set_local_scale({0.0f, 0.0f, 0.0f});
    knife.add<BoxCollider2D>();
    knife.add<CookingDrag>();
    juice.Knife = knife.ref();
    Object& edge = b.holder(knife, "juicecol", kEdgeAt);
    edge.add<BoxCollider2D>(kEdgeBox).is_trigger = true;
    auto& cuts = edge.add<KnifeJuiceCol>();
    cuts.Arrow1 = std::move(one.points);
    cuts.Arrow2 = std::move(two.points);
    cuts.Slice1 = right.ref();
    cuts.Slice2 = apart.ref();
    cuts.Indi1 = one.path.ref();
    cuts.Indi2 = two.path.ref();
    cuts.ApplImage = whole1.ref();
    cuts.Left2 = left2.ref();
    cuts.Left = right2.ref();
    cuts.Cntr = whole2.ref();
    Object& at_knife = b.hand(panel, "ArrowKnife", "ui/point_down",
                              {kKnifeAt.x, kKnifeAt.y + 175.0f}, kDown, false);
    at_knife.set_active(false);
    juice.ArrowKnife = at_knife.ref();
}

Clip juicer_running() {
    Track shown_swirl{TrackChannel::Alpha, {{0.0f, {1.0f, 0.0f}}}, KeyEase::Step, "Swirl", {}};
    Track shown_swirl2{TrackChannel::Alpha, {{0.0f, {0.8f, 0.0f}}}, KeyEase::Step, "Swirl2", {}};
    return Clip{.tracks = {shown_swirl, shown_swirl2, rotate(-360.0f, 0.6f, "Swirl"),
                           rotate(360.0f, 0.6f, "Swirl2"), blink_alpha(0.15f, 0.15f, "Buzz"),
                           repeat(bob(0.035f, 0.1f, "JuicerBase"), 6)}};
}

void add_juicer(const Builder& b, Object& panel, JuiceMaking& juice) {
    Object& machine = b.holder(panel, "Machine",
                               {JuiceMaking::kMachineGone.x, JuiceMaking::kMachineGone.y}, kWorld);
    auto& running = machine.add<Animator>();
    running.add_state("Juicing", juicer_running());
    running.set_enabled(false);  // off until the juicer runs
    juice.Machine = machine.ref();

    world_sprite(b, machine, "JuicerBase", "kitchen/juicer_base", kBaseAt, kBaseOrder);  // 0
    Object& place = b.holder(machine, "JugPlace", kJugPlace, kJugScale);                 // 1
    Object& jug = world_sprite(b, place, "jug", "kitchen/juicer_jug",
                               {GlassJuice::kJugHome.x, GlassJuice::kJugHome.y}, kJugOrder);
    jug.tag = "JuicerMixer";
    jug.add<BoxCollider2D>();
    world_sprite(b, jug, "JugFront", "kitchen/juicer_jug_front", {}, kJugFrontOrder);     // 0
    world_sprite(b, jug, "JugBlades", "kitchen/juicer_blades", kBladesAt, kInsideOrder);  // 1
    Object& in_jug =
        world_sprite(b, jug, "JugJuice", "kitchen/juicer_juice", kJuiceAt, kJuiceOrder);  // 2
    in_jug.get<SpriteRenderer>()->color = kClear;
    for (Object* o : {&jug, jug.child(0), jug.child(1), jug.child(2)})
        o->get<SpriteRenderer>()->sprite.pixels_per_unit = kJugPixelsPerUnit;
    jug.get<BoxCollider2D>()->fit_to_object();
    juice.jug = jug.ref();
    juice.FinalLayer = in_jug.ref();

    const char* inside[] = {"InLeft2", "InRight", "InLeft"};  // children 2, 3, 4
    for (int k = 0; k < 3; ++k) {
        Object& piece =
            world_sprite(b, machine, inside[k], "kitchen/juicer_piece",
                         {0.3f * static_cast<float>(k - 1), kPieceStartY}, kInsideOrder);
        piece.transform.set_local_rotation(kPieceTurns[k]);
        piece.get<SpriteRenderer>()->color = kClear;
        juice.Ingre.push_back(piece.ref());
    }
    Object& opening = b.holder(machine, "machinecol", kOpeningAt);
    opening.add<BoxCollider2D>(kOpeningBox).is_trigger = true;
    opening.add<juicerCol>();
    Object& lid = world_sprite(b, machine, "Lid", "kitchen/juicer_lid", kLidWaits, kLidOrder);
    lid.get<SpriteRenderer>()->color = kClear;
    juice.Lid = lid.ref();

    Object& swirl = world_sprite(b, machine, "Swirl", "kitchen/juice_swirl", kSwirlAt, kJuiceOrder);
    Object& swirl2 =
        world_sprite(b, machine, "Swirl2", "kitchen/juice_swirl", kSwirlAt, kJuiceOrder);
    swirl2.transform.set_local_scale({0.6f, 0.6f, 1.0f});
    Object& buzz = world_sprite(b, machine, "Buzz", "kitchen/juicer_buzz", kBaseAt, kBaseOrder);
    for (Object* o : {&swirl, &swirl2, &buzz}) o->get<SpriteRenderer>()->color = kClear;
    juice.obj1 = swirl.ref();
    juice.obj2 = swirl2.ref();
    juice.obj3 = buzz.ref();

    Object& button = b.button(machine, "JuicBtn", "kitchen/juicer_button", kButtonAt, kButtonSize,
                              kWorld, kBaseOrder + 1);
    button.get<Button>()->interactable = false;  // until the juicer is loaded
    ui::on_click(button, juice, &JuiceMaking::BtnPressed);
    juice.JuicBtn = button.ref();
    Object& arrow = b.hand(machine, "JuiceArrow", "ui/point_left",
                           {kButtonAt.x + 1.05f, kButtonAt.y}, kLeft, true);
    arrow.get<SpriteRenderer>()->color = kClear;
    juice.JuiceArrow = arrow.ref();
}

void add_glass(const Builder& b, Object& panel, JuiceMaking& juice) {
    Object& glass = b.holder(panel, "Glass", kGlassWaits, kWorld);
    glass.add<SpriteRenderer>(b.art.picture("kitchen/juice_glass"), kGlassBackOrder + 2);
    glass.tag = "JuiceG";
    glass.add<BoxCollider2D>(kGlassBox, kGlassBoxAt).is_trigger = true;
    auto& pour = glass.add<GlassJuice>();
    world_sprite(b, glass, "GlassBack", "kitchen/juice_glass_back", {}, kGlassBackOrder);  // 0
    Object& level = world_sprite(b, glass, "GlassJuice", "kitchen/juice_glass_juice", kLevelAt,
                                 kGlassBackOrder + 1);  // 1
    level.transform.set_local_scale(kLevelEmpty);
    level.get<SpriteRenderer>()->color = kClear;
    Object& here = b.hand(glass, "Arrowjug", "ui/point_down", {0.0f, 2.3f}, kDown, true);
    Object& stream = b.holder(glass, "JuiceStream", kStreamAt);
    auto& drops = stream.add<ParticleSystem>(juice_stream());
    drops.sorting_order = kGlassBackOrder + 1;
    Object& to_mom = b.hand(glass, "GlassToDrink", "ui/point_left", {-1.15f, -0.75f}, kLeft, true);
    to_mom.set_active(false);
    // A straw, whose end reaches mom's lips as she drinks.
    world_sprite(b, glass, "GlassStraw", "kitchen/straw", kStrawAt, kGlassBackOrder + 1);
    pour.Jug = juice.jug;
    pour.GlassL = level.ref();
    pour.JuiceParti = drops.ref<ParticleSystem>();
    juice.Glass = glass.ref();
    juice.Arrowjug = here.ref();
    juice.GlassToDrink = to_mom.ref();
}

}  // namespace

void add_juice_panel(const Builder& b) {
    Object& panel = b.holder(b.room, "JuiceMaking", {0.0f, 0.0f});
    auto& juice = panel.add<JuiceMaking>();
    b.kitchen.JuiceMaking = panel.ref();
    add_plate_and_knife(b, panel, juice);
    add_juicer(b, panel, juice);
    add_glass(b, panel, juice);

    // From the pieces on the plate to the juicer, and from the jug to the glass.
    juice.ArrowToJug =
        b.hand(panel, "ArrowToJug", "ui/point_left", {40.0f, -60.0f}, kLeft, false).ref();
    juice.ArrowfromJug =
        b.hand(panel, "ArrowfromJug", "emoji/point_right", {-20.0f, 90.0f}, kRight, false).ref();
    for (Ref<Object>* p : {&juice.ArrowToJug, &juice.ArrowfromJug}) p->get()->set_active(false);
    panel.set_active(false);
}

}  // namespace nestling::cooking
