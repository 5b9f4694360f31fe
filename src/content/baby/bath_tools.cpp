// The bath tools. Each waits off screen (the shower on its hook) and is fetched by its step: the
// magnifier slides in on start, the soap after the germs, the towel after the shower. Each
// carries its drop target and a hint pointer that shows once it has arrived.
#include <string>
#include <vector>

#include "content/baby/bath_builders.h"
#include "content/common/ui.h"
#include "kit/effects/blinks.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/core/object.h"
#include "platform/fx/particle_presets.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_bath.h"

namespace nestling::bath {
namespace {

// Off the right edge of the screen, at the height of each tool's place.
constexpr float kWaitingX = 820.0f;
// The shower's hook, on the wall under the shelf beside the tub (canvas units): the shower
// hangs there at first and is hung back there after rinsing.
constexpr Vec2 kShowerHook{-440.0f, -60.0f};

// A spray for each time the shower comes over the baby (the scene never stops the water, so it
// must stop by itself).
ParticleSettings shower_burst() {
    ParticleSettings s = shower_water();
    s.looping = false;
    s.duration = 1.2f;
    return s;
}

// A hand under the tool, bobbing: "take me".
Object& add_hint(const Builder& b, Object& tool, const std::string& name, Vec2 at) {
    Object& hint = b.sprite(tool, name, "emoji/point_up", at, kToolOrder + 1);
    hint.add<DownArrowEffect>();
    hint.set_active(false);
    return hint;
}

void add_magnifier(const Builder& b, Object& room) {
    Object& m = b.sprite(room, "scanner", "props/magnifier", {kWaitingX, 17}, kToolOrder);
    // The lens, up and to the left of the handle.
    m.add<BoxCollider3D>(Vec3{100, 100, 200}, Vec3{-12, 12, 0}).is_trigger = true;
    m.add<scanner>();
    add_hint(b, m, "MagnifierHint", {30, -95});
    b.bath.Magnifire = m.ref();
}

Object& add_soap(const Builder& b, Object& room) {
    Object& soap = b.sprite(room, "Soap", "props/soap", {kWaitingX, 173}, kToolOrder);
    soap.get<SpriteRenderer>()->color.a = 0.0f;  // shown when it is fetched
    soap.add<BoxCollider2D>(Vec2{120, 80}).is_trigger = true;
    soap.add<RazorCollider>().Baby = b.bath.Baby;

    Object& soap_bubbles = soap.create_child("SoapBuble");
    auto& puffs = soap_bubbles.add<ParticleSystem>(
        foam(), std::vector<Sprite>{b.art.picture("emoji/bubbles")});
    puffs.sorting_order = kToolOrder + 2;
    Object& glint = b.sprite(soap, "SoapGlint", "emoji/sparkles", {38, 34}, kToolOrder + 1);
    glint.transform.set_local_scale({0.5f, 0.5f, 1});
    glint.add<BlinkEffect>();
    add_hint(b, soap, "SoapHint", {20, -90});
    return soap;
}

Object& add_shower(const Builder& b, Object& room, Object& foam) {
    // The rinse hangs the shower back at a place of its holder's (BabyBath::kShowerParked): the
    // holder is placed so that this place is the hook, where the shower hangs at first too.
    constexpr Vec3 parked = BabyBath::kShowerParked;
    Object& holder = room.create_child("ShowerHook");
    holder.transform.set_local_position({kShowerHook.x - parked.x, kShowerHook.y - parked.y, 0});
    // The picture sprays to the left: mirrored, towards the tub, and its bracket with it.
    constexpr Vec3 mirrored{-1, 1, 1};
    b.sprite(holder, "ShowerHolder", "props/shower_holder", {parked.x, parked.y},
             ShowerDrag::kShowerRestOrder - 1)
        .transform.set_local_scale(mirrored);

    Object& shower = holder.create_child("shower");
    shower.transform.set_local_position({parked.x, parked.y, 0});
    shower.transform.set_rect({176, 256});  // the picture's size in canvas units
    shower.transform.set_local_scale(mirrored);
    shower.add<Canvas>().sorting_order = ShowerDrag::kShowerRestOrder;
    shower.add<Image>(b.art.picture("props/shower")).color = {1, 1, 1, 1};
    // Where the water falls: a narrow strip under the middle of the shower (see kRubContact).
    auto& spray = shower.add<BoxCollider2D>(Vec2{2.0f * kRubContact, 100}, Vec2{0, -10});
    spray.is_trigger = true;
    spray.set_enabled(false);  // switched on when the shower's step begins

    Object& water = shower.create_child("Water");
    water.transform.set_local_position({-34, 50, 0});
    water.transform.set_local_rotation(-20.0f);
    auto& spout = water.add<ParticleSystem>(shower_burst());
    spout.sorting_order = kTubFrontOrder - 1;  // falls into the tub, behind its front

    Object& hint = ui::image(shower, "ShowerHint", {-30, -80}, {80, 80}, {1, 1, 1, 1},
                             b.art.picture("emoji/point_up"));
    hint.add<DownArrowEffect>();
    hint.set_active(false);

    auto& rinse = shower.add<ShowerCollider>();
    rinse.WaterP = spout.ref<ParticleSystem>();
    rinse.bubles = foam.ref();
    return shower;
}

Object& add_towel(const Builder& b, Object& room) {
    Object& towel = b.sprite(room, "towel", "props/towel", {kWaitingX, 113}, kToolOrder);
    towel.get<SpriteRenderer>()->color.a = 0.0f;  // shown when it is fetched
    // The finger takes the towel anywhere on it (a 3D box, which meets no 2D trigger); what
    // dries is a narrow strip down its middle (see kRubContact).
    towel.add<BoxCollider3D>(Vec3{170, 120, 200});
    towel.add<BoxCollider2D>(Vec2{2.0f * kRubContact, 120}).is_trigger = true;
    towel.add<TowelCollider>();
    add_hint(b, towel, "TowelHint", {20, -100});
    return towel;
}

}  // namespace

void add_tools(const Builder& b, Object& room, Object& foam) {
    add_magnifier(b, room);
    b.bath.Objects = {add_soap(b, room).ref(), add_shower(b, room, foam).ref(),
                      add_towel(b, room).ref()};
}

}  // namespace nestling::bath
