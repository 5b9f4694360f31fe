/*
 * Builds a celebration's particle system from the preset of its kind and the picture chosen for
 * that kind.
 */
#include "content/common/celebration_effect.h"

#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/fx/particle_system.h"

namespace nestling {
namespace {

// Never returns null, so the caller may look at the first character straight away.
const char* picture_of(Celebration kind) {
    switch (kind) {
        case Celebration::Confetti:
            return "";
        case Celebration::Stars:
            return "emoji/star";
        case Celebration::Hearts:
            return "emoji/heart";
        case Celebration::Balloons:
            return "emoji/balloon";
        case Celebration::Bubbles:
            return "emoji/bubbles";
        case Celebration::Sparkles:
            return "emoji/sparkles";
    }
    // Reached only by a value outside the enumerators, which then gets no picture, like confetti.
    return "";
}

}  // namespace

ParticleSystem& add_celebration(Object& o, Celebration kind) {
    std::vector<Sprite> pictures;
    // An empty path skips the lookup and leaves the list empty.
    if (const char* p = picture_of(kind); *p)
        pictures.push_back(o.engine().services().assets().picture(p));
    return o.add<ParticleSystem>(celebration(kind), pictures);
}

}  // namespace nestling
