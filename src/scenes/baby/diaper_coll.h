#pragma once
// At the baby's bottom ("DiaperColl"): the first object tagged "Diaper" to touch it goes on
// the baby. Its grip and draggable go, the old diaper is hidden, the pointers fade, the diaper
// takes its place and size on the baby, and the blanket is brought. The target then switches
// itself off, so the change happens once; anything else touching it is ignored.
#include "kit/drop_target.h"
#include "platform/core/ref.h"

namespace nestling {

class DiaperColl : public DropTarget {
public:
    DiaperColl() : DropTarget(Who().other_tag("Diaper")) {}

    Ref<Object> OldDiaper;

protected:
    void hit(Collider& diaper) override;
};

}  // namespace nestling
