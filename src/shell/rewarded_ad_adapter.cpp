/*
 * Ties a lock overlay to the button on its parent and to a stored flag. start() reads the flag: a
 * value of 1 enables the entry and hides the lock, while any other leaves the entry disabled and
 * the lock waiting for a tap. CallRewardedAd() requests the ad, and its callback goes to OnComp(),
 * which saves the unlock, enables the entry and plays the effects.
 */
#include "shell/rewarded_ad_adapter.h"

#include "platform/ads/ad_service.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/fx/particle_system.h"
#include "platform/render/widgets.h"
#include "platform/store/store.h"

namespace nestling {

void RewardedAdAdapter::start() {
    Object* parent = object().parent();
    Button* entry = parent ? parent->get<Button>() : nullptr;
    if (!entry)
        engine().log().content_error("lock \"" + object().name + "\" has no button on its parent");
    CurrBtn = entry ? entry->ref<Button>() : Ref<Button>();
    if (auto* own = object().get<Button>()) own->add_listener([this] { CallRewardedAd(); });
    // The object's name is the key, so renaming a lock loses its saved unlock, and two locks with
    // the same name share one.
    const bool open = engine().services().store().get_int(object().name, 0) == 1;
    if (entry) entry->interactable = open;
    if (open) object().set_active(false);
}

void RewardedAdAdapter::CallRewardedAd() {
    // The ad calls back later, maybe after the hub is gone: keep only what outlives it.
    Ref<RewardedAdAdapter> self = ref<RewardedAdAdapter>();
    Store* store = &engine().services().store();
    // Copied now, because the name cannot be read from the object once it is gone.
    const std::string key = object().name;
    engine().services().ads().ShowRewarded(
        [self, store, key] {
            if (RewardedAdAdapter* lock = self.get())
                lock->OnComp();
            else
                store->set_int(key, 1);  // the unlock is kept even if nobody sees it now
        },
        PlacementName);
}

void RewardedAdAdapter::OnComp() {
    engine().services().store().set_int(object().name, 1);
    if (Button* b = CurrBtn.get()) b->interactable = true;
    if (ParticleSystem* fx = OpenEffect.get()) {
        const Vec3 at = object().transform.position();
        // Only x and y are taken from the lock; the effect keeps its own z.
        fx->object().transform.set_position({at.x, at.y, fx->object().transform.position().z});
        fx->play();
    }
    if (AudioSource* s = OpenSound.get()) s->play();
    object().set_active(false);
}

}  // namespace nestling
