#pragma once
// The engine's clocks. Logic advances in fixed ticks of 1/60 s; the scaled clock advances by
// tick x time scale, the real clock by the tick alone. Clocks are kept in double so that long
// runs do not drift; what the game reads (delta, time) is float like the rest of its numbers.
#include <cstdint>

namespace nestling {

class Time {
public:
    static constexpr double kTick = 1.0 / 60.0;

    // Scaled seconds since start and in the current tick.
    float time() const { return static_cast<float>(scaled_); }
    float delta_time() const { return static_cast<float>(scaled_delta_); }
    // Unscaled.
    float real_time() const { return static_cast<float>(real_); }
    float real_delta_time() const { return static_cast<float>(real_delta_); }
    double scaled_clock() const { return scaled_; }
    double real_clock() const { return real_; }

    // Scales waits, tweens, physics and animation; 0 stops them while interface and pointer
    // keep working. Every scene load sets it back to 1.
    float time_scale() const { return scale_; }
    void set_time_scale(float s) { scale_ = s < 0.0f ? 0.0f : s; }

    // Ticks begun since start; the first tick is 1.
    std::uint64_t tick_count() const { return ticks_; }

    // Begins a tick of `real_seconds` (normally kTick).
    void begin_tick(double real_seconds) {
        ++ticks_;
        real_delta_ = real_seconds;
        real_ += real_seconds;
        scaled_delta_ = real_seconds * static_cast<double>(scale_);
        scaled_ += scaled_delta_;
    }

private:
    double scaled_ = 0.0, real_ = 0.0;
    double scaled_delta_ = 0.0, real_delta_ = 0.0;
    float scale_ = 1.0f;
    std::uint64_t ticks_ = 0;
};

}  // namespace nestling
