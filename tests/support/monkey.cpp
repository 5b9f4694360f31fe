#include "support/monkey.h"

#include "platform/render/camera.h"

namespace nestling::testing {

Vec2 Monkey::anywhere() {
    // A little past the edges too: fingers slide off the screen.
    std::uniform_real_distribution<float> x(-20.0f, Camera::kScreenWidth + 20.0f);
    std::uniform_real_distribution<float> y(-20.0f, Camera::kScreenHeight + 20.0f);
    return {x(rng_), y(rng_)};
}

void Monkey::play(int ticks) {
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> steps(2, 30);
    std::uniform_int_distribution<int> pause(0, 20);
    for (int spent = 0; spent < ticks;) {
        const int k = kind(rng_);
        const std::uint64_t before = h_.engine().time().tick_count();
        if (k < 45) {
            h_.tap(anywhere());
        } else if (k < 90) {
            h_.drag(anywhere(), anywhere(), steps(rng_));
        } else if (k < 92) {
            h_.back();
        } else {
            h_.tick(pause(rng_) + 1);
        }
        spent += static_cast<int>(h_.engine().time().tick_count() - before);
    }
}

}  // namespace nestling::testing
