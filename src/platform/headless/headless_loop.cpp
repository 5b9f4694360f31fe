/*
 * Ticks the engine up to a bound, calling after_tick before should_quit so that the final tick is
 * seen and counted too.
 */
#include "platform/headless/headless_loop.h"

#include "platform/core/engine.h"

namespace nestling {

std::uint64_t run_headless(Engine& engine, const HeadlessRun& run) {
    std::uint64_t n = 0;
    while (n < run.max_ticks) {
        engine.tick();
        ++n;
        if (run.after_tick) run.after_tick();
        if (run.should_quit && run.should_quit()) break;
    }
    return n;
}

}  // namespace nestling
