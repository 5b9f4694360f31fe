#pragma once
// A notice banner (the game has two: one says an achievement is unlocked, one shows progress
// added). Each time it is shown it stays 2 s, then hides itself and lets the next queued
// progress notice play.
//
// It drops in at the top of the screen, whose middle holds nothing in the hub or in a game's
// play; but while the trophy button shows (with a game's reward board), the game's own counters
// and Share may fill the top row, so it sits just under it, over the board's trophy.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace nestling {

class Text;

class AchivementUnlockNotification : public Behaviour {
public:
    static constexpr float kShownSeconds = 2.0f;

    Ref<Text> descriptionText, alreadyPoints, addingPoints;
    Vec2 at_top, under_top_row;  // its local positions, set by content

    void on_enable() override;
    void update() override;  // keeps its place as the trophy comes and goes
};

}  // namespace nestling
