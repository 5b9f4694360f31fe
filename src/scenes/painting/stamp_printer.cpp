/*
 * Decides when a touch prints, sets the template's picture, and makes the printed copies from it.
 */
#include "scenes/painting/stamp_printer.h"

#include <string>

#include "kit/refs.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/input/input.h"

namespace nestling {

bool touch_prints_stamp(Input& input) {
    return input.went_down() && !input.target_at(input.position()).button;
}

void choose_stamp(Engine& engine, Object* stamp_template, int number) {
    if (stamp_template)
        set_picture(stamp_template,
                    engine.services().assets().picture("Stamps/" + std::to_string(number)));
}

Object* print_stamp(Engine& engine, Object& stamp_template, int& counter, Vec3 at,
                    std::optional<float> scale) {
    Object& copy = engine.instantiate(stamp_template, kStampMadeAt);
    if (scale) copy.transform.set_local_scale({*scale, *scale, *scale});
    // The name takes the old count and the caller's counter then goes up: with 0 the copy is
    // "StampImage0" and the counter becomes 1.
    copy.name = "StampImage" + std::to_string(counter++);
    // Only x and y come from the touch; z is fixed at -2.
    copy.transform.set_position({at.x, at.y, kStampZ});
    engine.step_finished("stamp");
    return &copy;
}

}  // namespace nestling
