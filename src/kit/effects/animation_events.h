#pragma once
// Behaviours whose handlers the scene content's animations call by name.
#include "platform/core/behaviour.h"

namespace nestling {

// On a black cover that fades out as a scene begins: its animation ends with "StartScene",
// which hides the cover.
class blackbgeffect : public Behaviour {
public:
    void awake() override;
    void StartScene();
};

// The mother of the menus: an animation ends with "MomIdle", which plays her idle state
// "MomMenuIdle" on the same object. Two classes of the content share the handler.
class MenuMomIdle : public Behaviour {
public:
    static constexpr const char* kIdleState = "MomMenuIdle";
    void awake() override;
    void MomIdle();
};

class MomExp : public MenuMomIdle {};
class momy : public MenuMomIdle {};

}  // namespace nestling
