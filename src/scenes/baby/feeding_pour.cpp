/*
 * Pours an item as a chain of tweens, each started by the completion of the one before: move over
 * the opening, tilt, stream while the layer grows, tilt back, park. The steps are built last to
 * first, because each lambda captures its successor. They share one copy of the Pour settings and
 * reach the item through a Ref, so the chain ends quietly if the item is gone.
 */
#include "scenes/baby/feeding_pour.h"

#include <memory>

#include "kit/appearance.h"
#include "kit/draggable.h"
#include "kit/refs.h"
#include "kit/required.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/widgets.h"
#include "platform/tween/tweens.h"

namespace nestling {
namespace {

constexpr int kStreamOrder = 1;

ParticleSystem* stream_of(Object& poured) {
    Object* c = child(&poured, 0);
    return c ? required<ParticleSystem>(*c, "particle effect") : nullptr;
}

// Runs `step` on the poured object if it is still there.
template <class F>
auto on(const Ref<Object>& poured, F step) {
    return [poured, step] {
        if (Object* o = poured.get()) step(*o);
    };
}

}  // namespace

void pour(Object& poured, Pour p) {
    // Grip and draggables go before the first tween, so a finger still on the item cannot pull
    // against the move.
    switch_collider(&poured, false);
    for (Draggable* d : poured.get_all<Draggable>()) d->destroy();
    switch_animation(&poured, false);
    // The stream's order is set together with the item's, here or once over the opening; a Pour
    // that asks for neither leaves both alone.
    if (p.order_at_start) {
        set_sorting_order(poured, *p.order_at_start);
        if (ParticleSystem* s = stream_of(poured)) s->sorting_order = kStreamOrder;
    }
    if (Object* hint = child(&poured, 1)) hint->transform.set_local_scale({0, 0, 0});

    // p is moved from here, so everything below must read pr, which the lambdas keep alive after
    // pour has returned.
    auto pr = std::make_shared<const Pour>(std::move(p));
    Tweens& tw = poured.engine().tweens();
    const Ref<Object> self = poured.ref();
    auto park = on(self, [pr](Object& o) {
        auto parked = o.engine().tweens().move_local(o, pr->parking, Pour::kMove);
        parked.ease(Ease::Linear);
        if (!pr->then) return;
        // Either the next step waits for the parking move to end, or it begins as that move
        // starts.
        if (pr->then_once_parked)
            parked.on_complete(pr->then);
        else
            pr->then();
    });
    auto poured_out = on(self, [pr, park](Object& o) {
        if (ParticleSystem* s = stream_of(o)) s->stop();
        stop(pr->sound);
        o.engine()
            .tweens()
            .rotate_local(o, 0.0f, Pour::kTiltBack)
            .delay(pr->back_delay)
            .ease(Ease::OutBack)
            .on_complete(park);
    });
    auto tilted = on(self, [pr, poured_out](Object& o) {
        if (ParticleSystem* s = stream_of(o)) s->play();
        play(pr->sound);
        Object* layer = pr->layer.get();
        if (!layer) return;
        Tweens& t = o.engine().tweens();
        TweenHandle grow;
        // A given layer_scale makes the layer grow by size; otherwise its image is filled up to 1.
        if (pr->layer_scale) {
            grow = t.scale_local(*layer, *pr->layer_scale, Pour::kGrow);
        } else if (auto* image = required<Image>(*layer, "filled image")) {
            grow = t.fill(*image, 1.0f, Pour::kGrow);
        }
        // The layer's growth times the pour: stream and sound stop when it completes, kGrowDelay +
        // kGrow after the tilt.
        if (grow) grow.delay(Pour::kGrowDelay).ease(Ease::Linear).on_complete(poured_out);
    });
    auto over_opening = on(self, [pr, tilted](Object& o) {
        if (pr->order_from_tilt) {
            set_sorting_order(o, *pr->order_from_tilt);
            if (ParticleSystem* s = stream_of(o)) s->sorting_order = kStreamOrder;
        }
        o.engine()
            .tweens()
            .rotate_local(o, Pour::kTiltDegrees, Pour::kTilt)
            .ease(Ease::OutBack)
            .on_complete(tilted);
    });
    tw.move_local(poured, pr->place, Pour::kMove).ease(Ease::Linear).on_complete(over_opening);
}

}  // namespace nestling
