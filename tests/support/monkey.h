#pragma once
// Random taps and drags, seeded, for a bounded number of ticks: a child mashing the screen. Run
// through the harness, so every gesture takes the same routing as real input.
#include <cstdint>
#include <cstdlib>
#include <random>

#include "support/harness.h"

namespace nestling::testing {

class Monkey {
public:
    Monkey(Harness& h, std::uint64_t seed) : h_(h), rng_(seed) {}

    // Plays random gestures for about `ticks` ticks: taps, short and long drags, pauses, and now
    // and then the back key.
    void play(int ticks);

    // Ticks a monkey run lasts: NESTLING_MONKEY_TICKS when set (the sanitizer runs in CI play
    // longer), else `fallback`.
    static int ticks_from_environment(int fallback) {
        const char* v = std::getenv("NESTLING_MONKEY_TICKS");
        const int n = v ? std::atoi(v) : 0;
        return n > 0 ? n : fallback;
    }

private:
    Vec2 anywhere();

    Harness& h_;
    std::mt19937_64 rng_;
};

}  // namespace nestling::testing
