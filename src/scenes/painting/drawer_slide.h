#pragma once
// A colouring screen's tool drawer: it slides up out of sight, then down into its place, both
// linear. Nothing happens when the drawer is missing.
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace nestling {

class Engine;
class Object;

void slide_drawer(Engine& engine, const Ref<Object>& drawer, Vec3 up, float up_seconds, Vec3 down,
                  float down_seconds);

}  // namespace nestling
