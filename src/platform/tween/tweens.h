#pragma once
// Placeholder until the tween engine lands: the interface the engine's tick relies on.
namespace nestling {
class Engine;
class Object;
class Tweens {
public:
    explicit Tweens(Engine& engine) : engine_(engine) {}
    // Tween phase of a tick.
    void advance() {}
    // Ends every tween of `target` (its object is going away).
    void kill(const Object&) {}

private:
    Engine& engine_;
};
}  // namespace nestling
