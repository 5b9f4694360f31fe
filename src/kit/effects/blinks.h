#pragma once
// Blinks: timed sequences that show and hide a picture for random moments, forever. Each wait is
// drawn uniformly with both ends included. A blink stops when its object is switched off; the
// two that start when enabled (Blink3, Eyeblink) start again when it is switched on again.
#include "platform/core/behaviour.h"

namespace nestling {

// From start: sprite white at alpha 0 for 0 to 1 s, then alpha 1 for 0 to 1 s (sparkles).
class BlinkEffect : public Behaviour {
public:
    void start() override;
};

// The same on an interface image.
class Blink2 : public Behaviour {
public:
    void start() override;
};

// From each enabling: image alpha 0 for 0 to 0.5 s, then alpha 1 for 0 to 1 s.
class Blink3 : public Behaviour {
public:
    void on_enable() override;
    void on_disable() override;
};

// From each enabling: the object's image (the closed-eye overlay) off for 0.1 to 1 s, then on
// for 0.1 to 0.8 s.
class Eyeblink : public Behaviour {
public:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace nestling
