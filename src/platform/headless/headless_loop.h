#pragma once
// The headless run: fixed ticks back to back, as fast as the machine goes, until the game quits
// or the tick bound is reached.
#include <cstdint>
#include <functional>

namespace nestling {

class Engine;

struct HeadlessRun {
    std::uint64_t max_ticks = 0;
    std::function<bool()> should_quit;  // asked after every tick
    std::function<void()> after_tick;
};

// The number of ticks run.
std::uint64_t run_headless(Engine& engine, const HeadlessRun& run);

}  // namespace nestling
