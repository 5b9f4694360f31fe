/*
 * Connects the kit's draggable items to the demo's steps: hints hide and return as a tool is held
 * and let go, and finished steps cheer. The item classes reach the scene through KitDemo::instance
 * and check it on each use, so they also work without a demo present. A wipe runs from
 * SpongeColl::hit() to MudWiped(), which keeps the count and retires the sponge after the last
 * patch.
 */
#include "scenes/showcase/kit_demo.h"

#include <algorithm>

#include "kit/appearance.h"
#include "kit/draggable.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/device/device.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"

namespace nestling {
namespace {

constexpr Color kShown{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kHidden{1.0f, 1.0f, 1.0f, 0.0f};

// Hints are hidden by zero alpha rather than switched off, so their objects stay active. An empty
// Ref is skipped.
void tint(const Ref<Object>& o, Color c) {
    if (Object* p = o.get()) set_tint(*p, c);
}

}  // namespace

KitDemo::KitDemo() {
    settings.next_opens_board = true;
    settings.click_on_buttons = false;
}

void KitDemo::begin() { UnlockItemsPurchased(); }

void KitDemo::cheer() {
    ParticlesPlay();
    AppreciationPlay();
}

void KitDemo::MudWiped() {
    // Counts before it compares: with three patches the first two calls return at 1 and 2, and the
    // third goes on to the cheer.
    if (++Mudcounter < kMudPatches) return;
    cheer();
    Object* sponge = Sponge.get();
    if (!sponge) return;
    // Home again, even when the last patch was wiped while the sponge was still held.
    if (auto* drag = sponge->get<SpongeDrag>())
        engine().tweens().move_local(*sponge, drag->position, 0.5f).ease(Ease::OutBack);
    disarm(*sponge);
    tint(SpongeHint, kHidden);
}

void KitDemo::ApplePlaced() {
    tint(AppleHint, kHidden);
    cheer();
}

void KitDemo::ItemTapped() { cheer(); }

void KitDemo::purchase_sound() {
    if (AudioSource* a = PurchaseSound.get()) a->play();
}

void SpongeDrag::pressed() {
    if (KitDemo* demo = KitDemo::instance.get()) tint(demo->SpongeHint, kHidden);
}

void SpongeDrag::released() {
    if (KitDemo* demo = KitDemo::instance.get()) tint(demo->SpongeHint, kShown);
}

void SpongeColl::hit(Collider& patch) {
    patch.set_enabled(false);  // each patch counts once
    Object& mud = patch.object();
    if (auto* sprite = mud.get<SpriteRenderer>()) engine().tweens().fade(*sprite, 0.0f, 0.3f);
    // A sound still playing is left to finish, so patches wiped in quick succession do not restart
    // it.
    if (Object* sound = engine().find("WipeSound"))
        if (auto* s = sound->get<AudioSource>(); s && !s->is_playing()) s->play();
    engine().services().device().vibrate_ms(30);
    if (KitDemo* demo = KitDemo::instance.get()) demo->MudWiped();
}

void AppleDrag::pressed() {
    if (KitDemo* demo = KitDemo::instance.get()) tint(demo->AppleHint, kHidden);
}

void AppleDrag::released() {
    if (KitDemo* demo = KitDemo::instance.get()) tint(demo->AppleHint, kShown);
}

void AppleDrag::placed(Object& slot) {
    set_sorting_order(slot, 2);  // on the plate
    if (KitDemo* demo = KitDemo::instance.get()) demo->ApplePlaced();
}

void StarStickerDrag::follow(Vec3 p) {
    // Limits the sticker's position while it is dragged: a pull to (9, -5) holds it at (7.4,
    // -4.4), with z flattened to 0.
    follow_flat({std::clamp(p.x, -7.4f, 7.4f), std::clamp(p.y, -4.4f, 4.4f), 0.0f});
}

}  // namespace nestling
