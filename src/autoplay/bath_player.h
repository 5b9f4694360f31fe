#pragma once
// The baby bath, read off the screen step by step: takes the magnifier to the baby's side and taps the five germs; rubs the soap
// over every foam patch until the foam covers the baby; waves the shower on and off the baby
// until it is rinsed; wipes the baby with the towel until it is dry; puts the three toys the
// grid shows into the tub; then Next, and the five coins of the reward board, which leads back
// to the hub.
#include <vector>

#include "autoplay/player.h"

namespace nestling::autoplay {

class BathPlayer : public Player {
public:
    float bound_seconds() const override { return 60.0f; }
    Play play(Child& child) override;

private:
    Play find_germs(Child& child);
    Play soap(Child& child);
    // Holds `tool` and takes it on and off the baby until `bar` (the step's bar) goes.
    Play wipe(Child& child, const char* tool, const char* bar, int most_entries);
    Play toys(Child& child);
    // Taps each of prefix + 1 to prefix + 5 that it sees; `tapped_` says whether there was any.
    Play tap_all(Child& child, const char* prefix);
    // Presses at `from` and moves the finger through `path`, `motions` pointer moves a leg, a
    // tick apart; the finger stays down.
    Play hold_and_move(Child& child, Vec2 from, const std::vector<Vec2>& path, int motions);
    // The same without the press: the finger is down at `from` already.
    Play move_through(Child& child, Vec2 from, const std::vector<Vec2>& path, int motions);

    bool tapped_ = false;
};

}  // namespace nestling::autoplay
