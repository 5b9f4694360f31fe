#pragma once
// Buttons that wobble: on start each turns a little about z, then rocks to -5 degrees and back
// forever at a steady angular speed (linear).
#include "platform/core/behaviour.h"

namespace nestling {

class Rocking : public Behaviour {
public:
    void start() override;

protected:
    Rocking(float first_turn, float degrees_per_second)
        : first_turn_(first_turn), speed_(degrees_per_second) {}

private:
    float first_turn_;
    float speed_;
};

// Turns by 5 degrees, rocks at 45 degrees a second.
class ButtonEffect : public Rocking {
public:
    ButtonEffect() : Rocking(5.0f, 45.0f) {}
};

// Turns by 2 degrees, rocks at 15 degrees a second: a gentler wobble.
class buttoneffect2 : public Rocking {
public:
    buttoneffect2() : Rocking(2.0f, 15.0f) {}
};

}  // namespace nestling
