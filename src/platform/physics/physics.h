#pragma once
// Placeholder until colliders land: the interface the engine's tick and the input router rely on.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace nestling {
class Engine;
class Collider : public Component {};
class Physics {
public:
    explicit Physics(Engine& engine) : engine_(engine) {}
    // Trigger phase of a tick.
    void step() {}
    std::vector<Collider*> overlap_point_all(Vec2, std::uint32_t) { return {}; }

private:
    Engine& engine_;
};
}  // namespace nestling
