#pragma once
// Printing a stamp where the child touched: a copy of the stamp template, named "StampImage"
// followed by the count of stamps printed so far (then counted), at the touch's world point
// in front of the drawing. The painting scene prints stamps smaller than the template; the
// colouring screen keeps its scale.
#include <optional>

#include "platform/core/math.h"

namespace nestling {

class Engine;
class Input;
class Object;

inline constexpr Vec3 kStampMadeAt{6, 0, -2};
inline constexpr float kStampZ = -2;

// Whether this tick's touch should print the chosen stamp: a press that went down now and did
// not land on a button (a tool's own button chooses, it does not print).
bool touch_prints_stamp(Input& input);

// The stamp template shows stamp `number` ("Stamps/" + number), the one the next touch prints.
void choose_stamp(Engine& engine, Object* stamp_template, int number);

Object* print_stamp(Engine& engine, Object& stamp_template, int& counter, Vec3 at,
                    std::optional<float> scale);

}  // namespace nestling
