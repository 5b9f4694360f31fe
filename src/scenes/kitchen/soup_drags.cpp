/*
 * Gives the soup's draggable objects their reactions to being picked up, moved and let go.
 * SoupDrag hides an object's hint and raises its parts in the draw order while it is held, then
 * puts them back; SpoonDrag swaps the raw ingredients for the soup and fades in the cooked soup as
 * the spoon moves. Both choose what to do by the object's name, so an object whose name matches no
 * branch gets none of these reactions.
 */
#include "scenes/kitchen/soup_drags.h"

#include <algorithm>
#include <string>

#include "kit/appearance.h"
#include "kit/refs.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/kitchen/soup_making.h"

namespace nestling {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

// The match is exact and case-sensitive, so these spellings must stay equal to the object names in
// the content.
bool is_vegetable_bowl(const std::string& name) {
    return name == "garlic1" || name == "greenchili" || name == "onion" || name == "parsley" ||
           name == "tomamto";
}

void order_child(Object& o, std::size_t index, int order) {
    if (Object* c = child(&o, index)) set_sorting_order(*c, order);
}

// Callers hide and show through the alpha, so the object itself stays active. A name that is not
// found is skipped.
void tint_scene_object(Engine& e, const char* name, Color c) {
    if (Object* o = e.try_find(name)) set_tint(*o, c);
}

}  // namespace

// --- SoupDrag ----------------------------------------------------------------------------------

void SoupDrag::pressed() { held(true); }
void SoupDrag::released() { held(false); }

// Handles both states, so what a branch raises on press it must also put back on release. Paired
// parts keep their relative order: a bowl's children go from 9 and 10 to 401 and 402.
void SoupDrag::held(bool is_held) {
    Object& o = object();
    const std::string& name = o.name;
    if (name == "oil") {
        show_child(&o, 2, !is_held);
    } else if (name == "flour") {
        order_child(o, 0, is_held ? 401 : 10);
        show_child(&o, 3, !is_held);
    } else if (is_vegetable_bowl(name)) {
        show_child(&o, 4, !is_held);
        order_child(o, 0, is_held ? 401 : 9);
        order_child(o, 1, is_held ? 402 : 10);
    } else if (name == "salt" || name == "peper") {
        show_child(&o, 0, !is_held);
    } else if (name == "pan") {
        order_child(o, 0, is_held ? 402 : 19);
        order_child(o, 10, is_held ? 401 : 15);
        show_child(&o, SoupMaking::kPanPourHint, !is_held);
    } else if (name == "spoon") {
        show_child(&o, 2, !is_held);
        order_child(o, 0, is_held ? 401 : 19);
    } else if (name == "glass-front") {
        // Arrow3 is cleared on press and on release alike; only Arrow4 comes back when the object
        // is let go.
        tint_scene_object(engine(), "Arrow3", kClearWhite);
        tint_scene_object(engine(), "Arrow4", is_held ? kClearWhite : kOpaqueWhite);
        order_child(o, 1, is_held ? 399 : 17);
        order_child(o, 3, is_held ? 300 : 16);
    }
}

// --- SpoonDrag ---------------------------------------------------------------------------------

SpoonDrag::SpoonDrag() { settings.press_sound = kMixingSound; }

void SpoonDrag::start() {
    ReturnHomeDrag::start();
    count = 0;
}

void SpoonDrag::pressed() {
    Object& o = object();
    SoupMaking* soup = SoupMaking::instance.get();
    // Only tints and the arrow change here, so a repeated press gives the same result.
    if (soup) {
        // The first four vegetables, the oil and the flour give way to the soup.
        for (int i = 0; i < 4; ++i) tint(at_index(soup->PanLayers, i), kClearWhite);
        tint(soup->OilLayer.get(), kClearWhite);
        tint(soup->flourLayer.get(), kClearWhite);
        if (o.name == "Spoon") show(soup->ArrowZ, false);
        tint(soup->SoupLayer.get(), kOpaqueWhite);
    }
    if (o.name == "pan") {
        order_child(o, 0, 401);
        tint_scene_object(engine(), "Arrow3", kOpaqueWhite);
    }
}

void SpoonDrag::follow(Vec3 target) {
    Object& o = object();
    engine().log().info("x positio" + std::to_string(o.transform.position().x));
    // An object with any other name gets just the log line; this override does not move it.
    if (o.name != "Spoon") return;
    // Each axis is clamped on its own, so a pointer outside the range leaves the spoon at the
    // nearest edge. The depth stays the spoon's own.
    const Vec3 in_pot{std::clamp(target.x, kMinX, kMaxX), std::clamp(target.y, kMinY, kMaxY),
                      o.transform.position().z};
    o.transform.set_position(in_pot);
    if (Object* cooked = engine().try_find(kCookedSoup))
        if (const std::optional<Color> c = tint_of(*cooked); c && c->a < 1.0f) {
            // The alpha itself stores the progress, so stirring resumes where it stopped. It grows
            // by one step per call while below 1; after that SoupAnim is no longer shown from
            // here.
            set_tint(*cooked, {1.0f, 1.0f, 1.0f, c->a + kStirStep});
            if (SoupMaking* soup = SoupMaking::instance.get()) show(soup->SoupAnim, true);
        }
    o.transform.set_position(in_pot);
    ActionMoveEvent.raise();
}

void SpoonDrag::released() {
    Object& o = object();
    // Stops the sound that the constructor sets as the press sound, whether or not the soup is
    // there.
    if (AudioSource* mixing = scene_sound(engine(), kMixingSound)) mixing->stop();
    SoupMaking* soup = SoupMaking::instance.get();
    if (soup) show(soup->SoupAnim, false);
    if (o.name == "pan") {
        order_child(o, 0, 13);
        tint_scene_object(engine(), "Arrow3", kClearWhite);
    }
    if (o.name == "Spoon" && soup) show(soup->ArrowZ, true);
}

}  // namespace nestling
