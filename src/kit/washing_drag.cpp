#include "kit/washing_drag.h"

#include <algorithm>

#include "kit/appearance.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/box_collider.h"

namespace nestling {
namespace {

constexpr const char* kGel = "gel";
constexpr const char* kBellyArea = "gelend";
constexpr const char* kPowder = "WashingPowder";
constexpr const char* kPowderPointer = "Arrow";
constexpr const char* kScanner = "ScannerObj";

}  // namespace

WashingDrag::WashingDrag() {
    settings.offset_from = OffsetFrom::Nothing;
    settings.press_sound = "";
}

void WashingDrag::belly_area(bool on) {
    Object* area = engine().find(kBellyArea);
    if (!area) return;
    if (auto* trigger = area->get<BoxCollider3D>()) trigger->set_enabled(on);
    else engine().log().content_error("\"" + std::string(kBellyArea) + "\" has no 3D trigger");
}

void WashingDrag::powder_pointer(float alpha) {
    Object* pointer = engine().find(kPowderPointer);
    if (!pointer) return;
    if (auto tint = tint_of(*pointer)) set_tint(*pointer, {tint->r, tint->g, tint->b, alpha});
}

void WashingDrag::pressed() {
    if (object().name == kGel) belly_area(true);
    else if (object().name == kPowder) powder_pointer(1.0f);
}

void WashingDrag::released() {
    if (object().name == kPowder) powder_pointer(0.0f);
    else if (object().name == kGel) belly_area(false);
}

void WashingDrag::follow(Vec3 p) {
    follow_flat(p);  // the offset is nothing, so this is the pointer point itself
    if (object().name != kScanner) return;
    Transform& t = object().transform;
    const Vec3 local = t.local_position();
    t.set_local_position({std::clamp(local.x, 2.0f, 63.0f), -167.0f, local.z});
    ActionMoveEvent.raise();
}

}  // namespace nestling
