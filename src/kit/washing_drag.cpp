/*
 * Changes two inherited settings once, at construction; the rest is ReturnHomeDrag's behaviour.
 */
#include "kit/washing_drag.h"

namespace nestling {

WashingDrag::WashingDrag() {
    settings.offset_from = OffsetFrom::Nothing;
    settings.press_sound = "";
}

}  // namespace nestling
