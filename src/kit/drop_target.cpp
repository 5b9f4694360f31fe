/*
 * Each trigger event passes through answers() before its hook runs, so a class that overrides
 * answers() changes the gate for enter, stay and exit together.
 */
#include "kit/drop_target.h"

#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace nestling {

bool DropTarget::Who::matches(const Object& own, const Object& other) const {
    // Names and tags must match exactly, and the set parts must all match; a Who with nothing set
    // accepts every overlap.
    return (own_name_.empty() || own.name == own_name_) &&
           (other_name_.empty() || other.name == other_name_) &&
           (other_tag_.empty() || other.tag == other_tag_);
}

bool DropTarget::answers(const Object& other) const { return who_.matches(object(), other); }

void DropTarget::on_trigger_enter(Collider& other) {
    if (answers(other.object())) hit(other);
}

void DropTarget::on_trigger_stay(Collider& other) {
    if (answers(other.object())) touching(other);
}

void DropTarget::on_trigger_exit(Collider& other) {
    if (answers(other.object())) left(other);
}

}  // namespace nestling
