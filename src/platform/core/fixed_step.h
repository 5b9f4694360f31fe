#pragma once
// Turns real frame times into whole logic ticks of 1/60 s. Time accumulates across frames; a
// frame runs the ticks that are due, but never more than kMaxTicksPerFrame: after a stall (a
// debugger, a slow disk) the game slows down for a moment instead of spiralling into ever
// longer catch-up frames, and the backlog is dropped. A tick may start up to kSlack early, so
// that a display running at 60 Hz with a little jitter still gets one tick per frame rather than
// alternating zero and two; the time borrowed is paid back from the next frame.
#include "platform/core/time.h"

namespace nestling {

class FixedStep {
public:
    static constexpr int kMaxTicksPerFrame = 4;
    static constexpr double kSlack = 0.002;  // seconds

    // The ticks to run for a frame that took `real_seconds`.
    int ticks_due(double real_seconds) {
        if (real_seconds > 0.0) pending_ += real_seconds;
        int n = 0;
        while (pending_ + kSlack >= Time::kTick && n < kMaxTicksPerFrame) {
            pending_ -= Time::kTick;
            ++n;
        }
        if (pending_ + kSlack >= Time::kTick) pending_ = 0.0;
        return n;
    }
    // Seconds of real time from the last ticks_due() until the next tick is due: how long a
    // loop with nothing else to do may rest.
    double until_next_tick() const { return Time::kTick - kSlack - pending_; }

private:
    double pending_ = 0.0;
};

}  // namespace nestling
