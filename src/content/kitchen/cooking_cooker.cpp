// The small gas cooker the warm milk and the soup are cooked on: its body on the table, three
// flames over its burner, its top (where the pan or pot and what goes in it are put) and its
// knob, on the cooker's front.
#include "content/common/palette.h"
#include "content/common/ui.h"
#include "content/kitchen/cooking_builders.h"
#include "platform/core/object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/widgets.h"

namespace nestling::cooking {
namespace {

// Draw orders in the panel: the cooker under the pan (14), the knob on its front, the flames
// licking the pan's bottom.
constexpr int kCookerOrder = 10;
constexpr int kKnobOrder = 13;
constexpr int kFireOrder = 16;

// Off the right edge, where the stove waits (its own origin lies right of its cooker).
constexpr Vec2 kStoveAway{1350.0f, 0.0f};
// In the stove's frame, from its burner: the cooker's body, the flames, the knob, the top.
constexpr float kBurnerY = -40.0f;
constexpr Vec2 kCooker{51.0f, -142.0f};
constexpr float kFlamesY = -100.0f;
constexpr Vec2 kKnob{108.0f, -156.0f};
constexpr float kKnobSize = 64.0f;
constexpr Vec2 kStoveTop{230.0f, 160.0f};  // the landing area of what is put on it
constexpr float kPointerBesideKnob = 85.0f;

}  // namespace

Cooker add_cooker(const Builder& b, Object& panel, Vec3 stove_here, Vec3 pan_on_stove) {
    // Once the stove is in, the burner lies under the pan's place on it.
    const Vec2 burner{pan_on_stove.x - stove_here.x, kBurnerY};
    Object& stove = b.holder(panel, "Stove", kStoveAway);
    b.sprite(stove, "Cooker", "kitchen/cooker", {burner.x + kCooker.x, kCooker.y}, kCookerOrder);

    Object& fire = b.holder(stove, "Fire", {burner.x, kFlamesY});
    for (const float x : {-55.0f, 0.0f, 55.0f}) {
        Object& flame =
            b.sprite(fire, "Flame", "kitchen/fire", {x, x == 0.0f ? 4.0f : 0.0f}, kFireOrder);
        flame.transform.set_local_scale({0.5f, 0.5f, 1.0f});
    }
    fire.set_active(false);

    Object& top = b.holder(stove, "StoveColl", burner);
    top.add<BoxCollider2D>(kStoveTop).is_trigger = true;

    // The knob takes taps on a clear sheet over its pictures, so that they do not turn grey
    // while its tap handling is off.
    const Vec2 knob_at{burner.x + kKnob.x, kKnob.y};
    Object& knob = b.holder(stove, "Knob", knob_at);
    knob.transform.set_rect({kKnobSize, kKnobSize});
    knob.add<Canvas>().sorting_order = kKnobOrder;
    ui::decor(knob, "KnobPicture", {0, 0}, {kKnobSize, kKnobSize}, palette::kWhite,
              b.picture("kitchen/knob_off"));
    Object& on = ui::decor(knob, "btnon", {0, 0}, {kKnobSize, kKnobSize}, palette::kWhite,
                           b.picture("kitchen/knob_on"));
    on.set_active(false);
    Object& tap = ui::image(knob, "btnoff", {0, 0}, {kKnobSize, kKnobSize}, {1, 1, 1, 0});
    tap.add<Button>();
    return {stove, fire, top, on, tap, {stove_here.x + knob_at.x + kPointerBesideKnob, knob_at.y}};
}

}  // namespace nestling::cooking
