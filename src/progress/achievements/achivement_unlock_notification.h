#pragma once
// A notice banner (the game has two: one says an achievement is unlocked, one shows progress
// added). Each time it is shown it stays 2 s, then hides itself and lets the next queued
// progress notice play.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class Text;

class AchivementUnlockNotification : public Behaviour {
public:
    static constexpr float kShownSeconds = 2.0f;

    Ref<Text> descriptionText, alreadyPoints, addingPoints;

    void on_enable() override;
};

}  // namespace nestling
