#pragma once
// Things that pulse: their local scale grows and shrinks back forever, 0.5 s each way.
#include "platform/core/behaviour.h"

namespace nestling {

// A button that pulses to scale (1.1, 1.1), ease-out elastic.
class ScaleBtnEffect : public Behaviour {
public:
    void start() override;
};

// An object that pulses to its own scale + 0.1 in x and y, ease-in back.
class ScaleObject : public Behaviour {
public:
    void start() override;
};

}  // namespace nestling
