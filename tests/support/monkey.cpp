/*
 * Spends a tick budget on random gestures through the harness, choosing one per pass and measuring
 * its cost from the engine's tick counter. The generator is seeded once and carries on between
 * calls, so a second play() continues the sequence rather than repeating it.
 */
#include "support/monkey.h"

#include "platform/render/camera.h"

namespace nestling::testing {

std::string Monkey::Report::summary() const {
    return std::to_string(ticks_in_scene) + " ticks in the scene, " +
           std::to_string(ticks_elsewhere) + " elsewhere; " + std::to_string(taps) + " taps, " +
           std::to_string(drags) + " drags, " + std::to_string(backs) + " backs, " +
           std::to_string(pauses) + " pauses; opened again " + std::to_string(reopened) + " times";
}

Vec2 Monkey::anywhere() {
    // A little past the edges too: fingers slide off the screen.
    std::uniform_real_distribution<float> x(-20.0f, Camera::kScreenWidth + 20.0f);
    std::uniform_real_distribution<float> y(-20.0f, Camera::kScreenHeight + 20.0f);
    return {x(rng_), y(rng_)};
}

bool Monkey::back_to(const std::string& scene) {
    if (scene.empty() || h_.scene_name() == scene) return false;
    h_.open(scene);
    return true;
}

Monkey::Report Monkey::play(int ticks, const std::string& scene) {
    Report r;
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> steps(2, 30);
    std::uniform_int_distribution<int> pause(0, 20);
    while (r.ticks_in_scene + r.ticks_elsewhere < ticks) {
        // Read before the gesture, whose whole cost goes to the scene it began in, even if it
        // leaves midway.
        const bool in_scene = scene.empty() || h_.scene_name() == scene;
        const std::uint64_t before = h_.engine().time().tick_count();
        // Of the 100 values, 45 tap, 45 drag, 2 press back and 8 pause for 1 to 21 ticks.
        const int k = kind(rng_);
        if (k < 45) {
            h_.tap(anywhere());
            ++r.taps;
        } else if (k < 90) {
            h_.drag(anywhere(), anywhere(), steps(rng_));
            ++r.drags;
        } else if (k < 92) {
            h_.back();
            ++r.backs;
        } else {
            h_.tick(pause(rng_) + 1);
            ++r.pauses;
        }
        const int spent = static_cast<int>(h_.engine().time().tick_count() - before);
        (in_scene ? r.ticks_in_scene : r.ticks_elsewhere) += spent;
        // The cost is measured already, so the tick that reopening runs counts towards neither
        // total.
        if (back_to(scene)) ++r.reopened;
    }
    return r;
}

}  // namespace nestling::testing
