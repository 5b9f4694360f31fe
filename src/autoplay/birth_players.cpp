// The hospital checkup and the delivery, played as a child would: by the pointers the scenes
// show, dragging each instrument to the mother, pumping, rubbing, scanning and tapping the
// curtain, then collecting the reward board's coins.
#include "autoplay/players.h"
#include "autoplay/reward_board_play.h"

namespace nestling::autoplay {
namespace {

// A step's instrument is ready when its hint shows; the step is done when its tick shows.
Play ready(Child& child, const std::string& hint, float within) {
    co_await child.until([&] { return child.sees(hint); }, within, hint);
    co_await child.wait(0.3f);
}

Play ticked(Child& child, const std::string& tick, float within) {
    co_await child.until([&] { return child.sees(tick); }, within, tick);
}

// Holds `item` and moves it to and fro by `stroke` screen units from `from` until `done` shows.
Play rub(Child& child, const std::string& item, Vec2 from, Vec2 stroke, const std::string& done) {
    const auto at = child.where(item);
    if (!at) {
        child.fail("cannot see " + item);
        co_await child.ticks(1);
    }
    const Child::Rub to_and_fro{.from = from, .to = from + stroke, .stroke_seconds = 0.2f};
    co_await child.rub(*at, to_and_fro, [&] { return child.sees(done); });
    co_await child.ticks(1);
    if (!child.sees(done)) child.fail("rubbed " + item + " for long without " + done);
}

}  // namespace

Play play_hospital(Child& child) {
    // Blood pressure: the cuff on her arm, then the bulb until the step is ticked.
    co_await ready(child, "CuffHint", 3.0f);
    co_await child.carry("BPOperatus", "BpCollider", 20);
    co_await child.wait(1.0f);  // the meter pops up
    for (int presses = 0; presses < 10 && !child.sees("Tick1"); ++presses) {
        co_await child.tap("Pump");
        co_await child.wait(0.6f);
    }
    co_await ticked(child, "Tick1", 2.0f);

    // Temperature: the thermometer in her mouth, then wait for the reading.
    co_await ready(child, "ThermometerHint", 3.0f);
    co_await child.carry("thermometer", "ThermoColl", 20);
    co_await ticked(child, "Tick2", 10.0f);

    // Gel: the tube on her belly, then rub the blob over it.
    co_await ready(child, "GelHint", 4.0f);
    co_await child.carry("Gel", "GelCol", 20);
    co_await ready(child, "ArrowtoRub", 2.0f);
    // Where the arrow points: her belly (the gel on it starts too small to see).
    const auto gel = child.where("GelCol");
    if (!gel) child.fail("cannot see her belly");
    co_await rub(child, "gel", gel.value_or(Vec2{}), {110, 0}, "Tick3");

    // Scan: the probe to and fro over her belly until the gel is wiped off.
    co_await ready(child, "ScannerArrow", 3.0f);
    const auto probe = child.where("ScannerObj");
    if (!probe) child.fail("cannot see the probe");
    co_await rub(child, "ScannerObj", probe.value_or(Vec2{}), {-160, -20}, "Tick4");

    co_await collect_reward_board(child, 6.0f);
}

Play play_delivery(Child& child) {
    // The curtain may already be drawn (someone tapped it before): then the birth is under way.
    co_await child.until([&] { return child.sees("Cutain") || child.sees("Cutain2"); }, 3.0f,
                         "the curtain");
    if (!child.sees("Cutain2")) {
        co_await child.wait(1.0f);
        co_await child.tap("Cutain");
    }
    co_await collect_reward_board(child, 12.0f);
}

}  // namespace nestling::autoplay
