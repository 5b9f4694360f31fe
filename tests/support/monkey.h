#pragma once
// Random taps and drags, seeded, for a bounded number of ticks: a child mashing the screen. Run
// through the harness, so every gesture takes the same routing as real input.
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "support/harness.h"

namespace nestling::testing {

class Monkey {
public:
    // What a run did, for the test's report.
    struct Report {
        int ticks_in_scene = 0;   // ticks spent in the scene under test
        int ticks_elsewhere = 0;  // ticks after it had been left, until it was open again
        int taps = 0, drags = 0, backs = 0, pauses = 0;
        int reopened = 0;  // times the scene was left and opened again
        std::string summary() const;
    };

    Monkey(Harness& h, std::uint64_t seed) : h_(h), rng_(seed) {}

    // Plays random gestures for about `ticks` ticks: taps, short and long drags, pauses, and now
    // and then the back key. With `scene`, the ticks go to that scene: when the mashing leaves
    // it (a Home, a board's coins), it is opened again, as a child would start that game anew,
    // and the run ends with it open.
    Report play(int ticks, const std::string& scene = "");

    // Ticks a monkey run lasts: NESTLING_MONKEY_TICKS when set (the sanitizer runs in CI play
    // longer), else `fallback`.
    static int ticks_from_environment(int fallback) {
        const char* v = std::getenv("NESTLING_MONKEY_TICKS");
        const int n = v ? std::atoi(v) : 0;
        return n > 0 ? n : fallback;
    }

private:
    Vec2 anywhere();
    // Opens `scene` again when another is active; true when it did.
    bool back_to(const std::string& scene);

    Harness& h_;
    std::mt19937_64 rng_;
};

}  // namespace nestling::testing
