#pragma once
// A gauge's needle that follows the number its readout shows: it swings, easing, to
// `zero_degrees` + value x `degrees_per_unit` (about z, counter-clockwise). A readout with no
// number leaves it where it is. Decoration only: the game reads the number, not the needle.
#include <utility>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class Text;

class DialNeedle : public Behaviour {
public:
    DialNeedle(Ref<Text> shown, float zero, float per_unit)
        : readout(std::move(shown)), zero_degrees(zero), degrees_per_unit(per_unit) {}

    Ref<Text> readout;
    float zero_degrees;
    float degrees_per_unit;
    float swing_per_second = 8.0f;  // the share of the way left that it covers in a second

    void update() override;
};

}  // namespace nestling
