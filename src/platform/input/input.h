#pragma once
// Placeholder until pointer routing lands: the interface the engine's tick relies on.
namespace nestling {
class Engine;
class Object;
class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}
    // Pointer phase of a tick.
    void dispatch() {}
    // `o` is going away: drop any capture it holds.
    void forget(const Object&) {}

private:
    Engine& engine_;
};
}  // namespace nestling
