#include "content/birth/delivery_content.h"

#include <string>

#include "content/birth/room.h"
#include "content/characters/baby.h"
#include "content/characters/mother.h"
#include "content/common/feedback_pool.h"
#include "content/common/sound.h"
#include "content/common/ui.h"
#include "content/progress/mini_game_hud.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/birth/delivery_scene.h"

namespace nestling {
namespace {

constexpr float kCanvas = Canvas::kUnitsPerWorldUnit;

// The bed, and the mother drawn over it at its place and scale (world units).
constexpr Vec2 kBed{-1.5f, -1.15f};
constexpr float kBedScale = 0.9f;
// The curtain hangs from the rail at the top of the room; both curtains, open and drawn, are
// pairs of panels in one layer whose origin is placed so that the controller's spots put the
// drawn one over the bed (x 0) and the open one beside it (x 398).
constexpr float kPanelWidth = 272.0f, kPanelHeight = 592.0f;  // canvas units
constexpr Vec2 kCurtainLayer{kBed.x, 0.9f + 341.0f / kCanvas};
constexpr Vec3 kCurtainOpen{398, -341, 0};
constexpr Vec2 kClock{4.6f, 2.3f};
constexpr Vec2 kCryBubble{-1.5f, 2.2f};  // over the drawn curtain

constexpr int kBedOrder = 5;
constexpr int kMomOrder = 6;
constexpr int kCurtainOrder = 20;
constexpr int kClockOrder = 30;
constexpr int kBubbleOrder = 35;
constexpr int kPointerOrder = 40;
constexpr int kHudOrder = 80;

Object& curtain(Object& layer, const std::string& name, Assets& art) {
    Object& c = layer.create_child(name);
    c.transform.set_rect({2 * kPanelWidth, kPanelHeight});
    c.transform.set_local_position(kCurtainOpen);
    const Sprite panel = art.picture("props/curtain");
    ui::image(c, "PanelLeft", {-kPanelWidth / 2, 0}, {kPanelWidth, kPanelHeight}, {}, panel);
    Object& right =
        ui::image(c, "PanelRight", {kPanelWidth / 2, 0}, {kPanelWidth, kPanelHeight}, {}, panel);
    right.transform.set_local_scale({-1, 1, 1});
    return c;
}

void add_clock(Scene& s, Assets& art, DeliveryScene& d) {
    Object& clock = s.create("Clock");
    clock.transform.set_position({kClock.x, kClock.y, 0});
    clock.transform.set_local_scale({0.9f, 0.9f, 1});
    clock.add<SpriteRenderer>(art.picture("props/clock_face"), kClockOrder);
    Object& hand = clock.create_child("ClockHand");
    hand.add<SpriteRenderer>(art.picture("props/clock_hand"), kClockOrder + 1);
    // The hand races round: hours pass while the curtain is drawn.
    hand.add<Animator>().add_state("Race", {.tracks = {rotate(-360.0f, 2.0f)}});
    clock.set_active(false);
    d.clock = clock.ref();
}

// While the newborn cries behind the curtain, a bubble over it shows the baby crying.
void add_cry_bubble(Scene& s, Assets& art, DeliveryScene& d) {
    Object& holder = s.create("CryBubbleHolder");
    holder.transform.set_position({kCryBubble.x, kCryBubble.y, 0});
    Object& bubble = holder.create_child("CryBubble");
    bubble.transform.set_local_scale({1.1f, 1.1f, 1});
    bubble.add<SpriteRenderer>(art.picture("ui/disc"), kBubbleOrder);
    add_swaddled_baby(bubble, "CryingBaby", art, {}, 0.75f, kBubbleOrder + 1, "BabyCry");
    bubble.set_active(false);
    d.CryBubble = bubble.ref();
}

void add_sounds(Scene& s, DeliveryScene& d) {
    Object& sounds = s.create("Sounds");
    d.clocksound = add_sound(sounds, "clocksound", "sounds/clock_tick", true);
    d.Crying = add_sound(sounds, "Crying", "sounds/baby_cry", true);
    d.Boy = add_sound(sounds, "Boy", "voice/its_a_boy");
    d.BabyLaugh = add_sound(sounds, "BabyLaugh", "sounds/baby_laugh");
}

}  // namespace

void delivery_content(Scene& s) {
    Assets& art = s.engine().services().assets();
    auto& delivery = s.create("DeliveryController").add<DeliveryScene>();
    static_cast<Feedback&>(delivery) = add_feedback_pool(s);

    add_room_walls(s, "rooms/delivery");
    Object& bed = s.create("Bed");
    bed.transform.set_position({kBed.x, kBed.y, 0});
    bed.transform.set_local_scale({kBedScale, kBedScale, 1});
    bed.add<SpriteRenderer>(art.picture("props/bed"), kBedOrder);

    Object& before = add_mother_in_bed(s, "Mom1", kBed, kBedScale, kMomOrder);
    before.get<Animator>()->play("MomInBedIdle");
    delivery.Mom1 = before.ref();
    Object& after = add_mother_with_baby(s, "Mom2", kBed, kBedScale, kMomOrder);
    after.set_active(false);
    delivery.Mom2 = after.ref();

    Object& layer = ui::canvas(s, "Curtains", kCurtainOrder);
    layer.transform.set_position({kCurtainLayer.x, kCurtainLayer.y, 0});
    // The open curtain takes taps on a clear sheet over its panels, so that it does not turn
    // grey once its button is off.
    Object& open = curtain(layer, "Cutain", art);
    Object& tap =
        ui::image(open, "CurtainTap", {0, 0}, {2 * kPanelWidth, kPanelHeight}, {1, 1, 1, 0});
    tap.add<Button>();
    ui::on_click(tap, delivery, &DeliveryScene::CurtainCLose);
    delivery.Cutain = open.ref();
    Object& drawn = curtain(layer, "Cutain2", art);
    drawn.set_active(false);
    delivery.Cutain2 = drawn.ref();

    Object& pointer = s.create("Arrow");
    pointer.transform.set_position({kCurtainLayer.x + kCurtainOpen.x / kCanvas, 3.0f, 0});
    pointer.add<SpriteRenderer>(art.picture("ui/point_down"), kPointerOrder);
    pointer.add<DownArrowEffect>();
    delivery.Arrow = pointer.ref();

    add_clock(s, art, delivery);
    add_sounds(s, delivery);
    add_cry_bubble(s, art, delivery);

    add_mini_game_hud(s, delivery, kHudOrder);
}

}  // namespace nestling
