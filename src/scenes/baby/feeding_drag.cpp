/*
 * Gives each feeding item its behaviour in the hand, chosen by the object's name. Press and
 * release both go through hold with opposite flags, so what one switches the other switches back;
 * an item hold doesn't know simply follows the finger.
 */
#include "scenes/baby/feeding_drag.h"

#include <algorithm>
#include <string>

#include "kit/refs.h"
#include "kit/required.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/fx/animator.h"
#include "platform/fx/particle_system.h"
#include "platform/render/widgets.h"
#include "scenes/baby/baby_feeding.h"

namespace nestling {
FeedingDrag::FeedingDrag() { settings.pause_tweens = false; }

void FeedingDrag::pressed() { hold(true); }

void FeedingDrag::released() {
    hold(false);
    Object& o = object();
    if (o.name != "TissuePaper") return;
    // hold does not start the sparkle, so stopping it has no counterpart on the press side.
    if (Object* sparkle = child(&o, 2))
        if (auto* p = required<ParticleSystem>(*sparkle, "particle effect")) p->stop();
    if (auto* tissue = o.get<TissueColl>()) tissue->eyes_open(true);
}

void FeedingDrag::hold(bool held) {
    Object& o = object();
    const std::string& name = o.name;
    if (name == "FlourPack" || name == "waterJug") {
        switch_animation(&o, !held);
        if (Object* hint = child(&o, 1)) {
            switch_image(hint, !held);
            const float s = held ? 0.0f : 1.0f;
            hint->transform.set_local_scale({s, s, s});
        }
    } else if (name == "Spoon") {
        switch_animation(&o, !held);
        switch_image(child(&o, 0), !held);
        // Opposite to the spoon's own animation: the bowl's runs while the spoon is held, and its
        // end is what calls CerelaceCol::SpoonOut.
        if (BabyFeeding* f = BabyFeeding::instance.get()) switch_animation(f->BowlAnim.get(), held);
        if (AudioSource* stir = scene_sound(engine(), "StiringSound")) {
            if (held)
                stir->play();
            else
                stir->stop();
        }
    } else if (name == "Feeder") {
        show_child(&o, 4, !held);
    } else if (name == "TissuePaper") {
        switch_animation(&o, !held);
        show_child(&o, 0, !held);
        switch_image(&o, !held);
        switch_image(child(&o, 1), held);
    }
}

void FeedingDrag::follow(Vec3 p) {
    if (object().name != "Spoon") {
        follow_flat(p);
        return;
    }
    // A finger at x -3 leaves the spoon at -2.6 and one at -2 is followed exactly; the finger's
    // height is ignored. The event is raised even when the clamped place has not changed.
    follow_flat({std::clamp(p.x, kSpoonMinX, kSpoonMaxX), kSpoonY, 0.0f});
    ActionMoveEvent.raise();
}

}  // namespace nestling
