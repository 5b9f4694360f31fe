#pragma once
// Placeholder until colliders land: the interface the engine's tick relies on.
namespace nestling {
class Engine;
class Physics {
public:
    explicit Physics(Engine& engine) : engine_(engine) {}
    // Trigger phase of a tick.
    void step() {}

private:
    Engine& engine_;
};
}  // namespace nestling
