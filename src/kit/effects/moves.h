#pragma once
// Simple one-off slides of the local position (linear).
#include "platform/core/behaviour.h"

namespace nestling {

// On start: 1.5 units to the right, with local z 0, in 1 s.
class MovingScript : public Behaviour {
public:
    void start() override;
};

// On each enabling: to the local position (1533.877, -3, 1) in 0.5 s.
class MoveObj : public Behaviour {
public:
    void on_enable() override;
};

}  // namespace nestling
