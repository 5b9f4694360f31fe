#pragma once
// Hint pointers that bob: from their start, each moves its world position a little towards
// where it points and back, forever (0.5 s each way, ease-out sine), around its own start.
#include "platform/core/behaviour.h"

namespace nestling {

// Points down: bobs to (x, y - 0.2, 0).
class DownArrowEffect : public Behaviour {
public:
    void start() override;
};

// Points right: bobs to (x + 0.2, y, 0).
class LeftArrowEffect : public Behaviour {
public:
    void start() override;
};

}  // namespace nestling
