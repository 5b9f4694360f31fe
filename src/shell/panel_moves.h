#pragma once
// Small behaviours of sliding panels (the hub's and other scenes'): each moves its object's first
// child into place when the panel is shown.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace nestling {

// Drops the grid in from above: from local (-3, 142) to (-3, -153.6363) in 0.4 s.
class GridMoveConent : public Behaviour {
public:
    static constexpr Vec3 kFrom{-3.0f, 142.0f, 0.0f};
    static constexpr Vec3 kTo{-3.0f, -153.6363f, 0.0f};
    void on_enable() override;
};

// Drops the content in from high above: from local (325.3, 777) to (325.3, ~0) in 0.5 s.
class MoveContnt : public Behaviour {
public:
    static constexpr Vec3 kFrom{325.3f, 777.0f, 0.0f};
    static constexpr Vec3 kTo{325.3f, 0.0005846986f, 0.0f};
    void on_enable() override;
};

// Slides the first child to `Pos` in 0.6 s from wherever it is.
class ScrollerMove : public Behaviour {
public:
    Vec3 Pos{};
    void on_enable() override;
};

// Swaps two canvases 1.7 s after the start and after each ShowOldCanvse(): shows `OldCanvse`,
// hides `NewCanvse`.
class LoadNewPanle : public Behaviour {
public:
    static constexpr float kDelay = 1.7f;
    Ref<Object> OldCanvse;
    Ref<Object> NewCanvse;
    void start() override;
    void ShowOldCanvse();
};

}  // namespace nestling
