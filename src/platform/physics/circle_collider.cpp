#include "platform/physics/circle_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"

namespace nestling {

void CircleCollider2D::build_shape(WorldShape& out) const {
    const Affine2 m = object().transform.local_to_world();
    // The world lengths of the local axes: the absolute world scale, rotation included.
    const float sx = std::sqrt(m.a * m.a + m.b * m.b);
    const float sy = std::sqrt(m.c * m.c + m.d * m.d);
    out.set_circle(m.apply(offset), radius * std::max(sx, sy));
}

}  // namespace nestling
