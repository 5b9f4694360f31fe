// The warm milk's panel: a small gas cooker on the table beside mom (waiting off the right edge
// until it slides in), its knob, the flame, the milk pan, the carton and the glass, each waiting
// off the right edge until its step brings it.
//
// The cooker's burner lies under the pan's place on the stove, the knob on the cooker's front.
// The pan and the carton are drawn in canvas units; the glass is scaled 80, so that its straw
// and milk level are laid out in world units.
#include <string>

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/kitchen/cooking_builders.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/particle_presets.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/kitchen/cooking_scene.h"
#include "scenes/kitchen/milk_boiling.h"

namespace nestling::cooking {
namespace {

// Draw orders in the panel, back to front.
constexpr int kPanOrder = Stovecoll::kPanOrder;
constexpr int kPanMilkOrder = PanDraq::kMilkOrder;
constexpr int kPanRimOrder = PanDraq::kRimOrder;
constexpr int kCartonOrder = Stovecoll::kCartonOrder;
constexpr int kGlassBackOrder = 16, kGlassMilkOrder = 17, kGlassFrontOrder = 18;
constexpr int kEffectOrder = 19;
constexpr int kHintOrder = kArrowOrder + 1;

// Off the right edge, where each thing waits for its step.
constexpr float kWaitingX = 1150.0f;

// In the pan's frame (canvas units): the middle of its rim and its pouring lip.
constexpr Vec2 kPanInside{0.0f, 26.0f};
constexpr Vec2 kPanLip{91.0f, 25.0f};
// In the carton's: its label and its spout (the carton is drawn tipped by 35 degrees, ready
// to pour, so that it leaves nearly upright).
constexpr Vec2 kCartonLabel{18.0f, -31.0f};
constexpr float kCartonTipDrawn = 35.0f;
constexpr Vec2 kSpout{-49.0f, 65.0f};
// In the glass's (world units): where the straw waits above it, the glass's bottom, its area.
constexpr Vec2 kStrawAbove{MilkBoiling::kStrawIn.x, 2.8f};
constexpr Vec2 kGlassBottom{0.0f, -0.8f};
constexpr Vec2 kGlassArea{1.1f, 1.7f};
constexpr Vec2 kGlassShine{0.36f, 0.62f};
constexpr Vec2 kGlassHintAt{0.25f, -1.45f};
constexpr float kGlassScale = 80.0f;

// Milk pours a little faster and in fuller drops than the game's stream; `direction` in the
// spout's frame.
ParticleSettings milk_stream(float direction) {
    ParticleSettings s = stream_of_drops({1.0f, 0.99f, 0.95f, 1.0f}, direction);
    s.lifetime_min = 0.45f, s.lifetime_max = 0.55f;
    s.speed_min = 1.1f, s.speed_max = 1.3f;
    s.spread = 6.0f;
    s.size_min = 0.13f, s.size_max = 0.18f;
    return s;
}

// A hand pointing up at an item from below (its child, hidden until its step).
void add_hint(const Builder& b, Object& item, const std::string& name, Vec2 at,
              bool canvas_units = true) {
    Object& hand = b.sprite(item, name, "emoji/point_up", at, kHintOrder, canvas_units);
    hand.add<DownArrowEffect>();
    hand.set_active(false);
}

// The cooker, its knob wired to the stage; returns its top, where the pan and the carton go.
Object& add_stove(const Builder& b, Object& panel, MilkBoiling& milk, Vec2& knob_pointer) {
    const Cooker cooker = add_cooker(b, panel, MilkBoiling::kStoveHere, MilkBoiling::kPanOnStove);
    milk.Stove = cooker.stove.ref();
    milk.Fire = cooker.fire.ref();
    milk.btnon = cooker.knob_on.ref();
    milk.btnoff = cooker.knob.ref();
    ui::on_click(cooker.knob, milk, &MilkBoiling::StoveBtn);
    knob_pointer = cooker.pointer_at;
    return cooker.top;
}

void add_pan(const Builder& b, Object& panel, MilkBoiling& milk) {
    Object& pan =
        b.sprite(panel, "pan", "kitchen/pan", {kWaitingX, MilkBoiling::kPanBeside.y}, kPanOrder);
    pan.tag = "Bn";
    Object& in_pan = b.sprite(pan, "PanMilk", "kitchen/pan_milk", kPanInside, kPanMilkOrder);
    in_pan.transform.set_local_scale({0.0f, 0.0f, 0.0f});
    b.sprite(pan, "PanRim", "kitchen/pan_rim", {}, kPanRimOrder);
    Object& vapour =
        add_effect(pan, "Steam", {kPanInside.x, kPanInside.y + 10.0f}, steam(), kEffectOrder);
    add_effect(pan, "PanPour", kPanLip, milk_stream(-62.0f), kEffectOrder);
    add_hint(b, pan, "PanHint", {20.0f, -105.0f});
    add_hint(b, pan, "PanPourHint", {20.0f, -105.0f});
    milk.Pan = pan.ref();
    milk.PanMilk = in_pan.ref();
    milk.Steam = vapour.get<ParticleSystem>()->ref<ParticleSystem>();
}

void add_carton(const Builder& b, Object& panel, MilkBoiling& milk) {
    Object& carton = b.sprite(panel, "milk", "kitchen/milk_carton",
                              {kWaitingX, MilkBoiling::kMilkBeside.y}, kCartonOrder);
    carton.tag = "milk";
    Object& label = b.sprite(carton, "MilkLabel", "kitchen/milk_label", kCartonLabel, kLabelOrder);
    label.transform.set_local_rotation(kCartonTipDrawn);
    add_effect(carton, "MilkStream", kSpout, milk_stream(-126.0f), kEffectOrder);
    add_hint(b, carton, "MilkHint", {20.0f, -125.0f});
    milk.Milk = carton.ref();
}

void add_glass(const Builder& b, Object& panel, MilkBoiling& milk) {
    Object& glass = b.sprite(panel, "glass-front", "kitchen/glass_front",
                             {kWaitingX, MilkBoiling::kGlassHere.y}, kGlassFrontOrder, false);
    glass.transform.set_local_scale({kGlassScale, kGlassScale, 1.0f});
    glass.tag = "glass";
    glass.add<BoxCollider2D>(kGlassArea).is_trigger = true;
    glass.add<GlassColl>();

    Object& straw = b.sprite(glass, "Straw", "kitchen/straw", kStrawAbove, kGlassMilkOrder, false);
    straw.get<SpriteRenderer>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
    Object& level =
        b.sprite(glass, "GlassMilk", "kitchen/glass_milk", kGlassBottom, kGlassMilkOrder, false);
    level.transform.set_local_scale({MilkBoiling::kGlassFull.x, 0.0f, 1.0f});
    b.sprite(glass, "GlassShine", "kitchen/glass_shine", kGlassShine, kGlassFrontOrder + 1, false);
    b.sprite(glass, "GlassBack", "kitchen/glass_back", {}, kGlassBackOrder, false);
    add_hint(b, glass, "GlassHint", kGlassHintAt, false);
    milk.Glass = glass.ref();
    milk.Straw = straw.ref();
}

}  // namespace

void add_milk_panel(const Builder& b) {
    Object& panel = b.holder(b.room, "MilkBoiling", {0.0f, 0.0f});
    auto& milk = panel.add<MilkBoiling>();
    b.kitchen.MilkBoiling = panel.ref();
    Vec2 knob_pointer{};
    Object& stove_top = add_stove(b, panel, milk, knob_pointer);
    add_pan(b, panel, milk);
    stove_top.add<Stovecoll>().PanMilk = milk.PanMilk;
    add_carton(b, panel, milk);
    add_glass(b, panel, milk);

    Object& arrow = b.sprite(panel, "Arrow1", "ui/point_left", knob_pointer, kArrowOrder);
    arrow.add<LeftArrowEffect>();
    arrow.set_active(false);
    milk.Arrow1 = arrow.ref();
    panel.set_active(false);
}

}  // namespace nestling::cooking
