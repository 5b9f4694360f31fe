/*
 * Turns a needle towards the angle for the whole number that opens a text readout, closing part of
 * the remaining gap at each update.
 */
#include "content/birth/dial_needle.h"

#include <algorithm>
#include <charconv>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/widgets.h"

namespace nestling {

void DialNeedle::update() {
    const Text* t = readout.get();
    if (!t) return;
    int value = 0;
    const char* first = t->text.data();
    // "37 C" would read as 37; with no leading number the needle stays put.
    if (std::from_chars(first, first + t->text.size(), value).ec != std::errc()) return;
    const float target = zero_degrees + static_cast<float>(value) * degrees_per_unit;
    Transform& tr = object().transform;
    // Capped at 1 so that a long frame lands on the target instead of overshooting.
    const float step = std::min(1.0f, swing_per_second * engine().time().delta_time());
    tr.set_local_rotation(tr.local_rotation() + (target - tr.local_rotation()) * step);
}

}  // namespace nestling
