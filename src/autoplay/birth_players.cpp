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

// Rubs as the hint shows until `done` shows.
Play rub(Child& child, Child::RubShown shown, const std::string& done) {
    co_await child.rub_as_shown(shown, [&] { return child.sees(done); });
    co_await child.ticks(1);
    if (!child.sees(done)) child.fail("rubbed " + shown.tool + " for long without " + done);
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

    // Gel: the tube on her belly, then the blob rubbed over it as the hand under it shows.
    co_await ready(child, "GelHint", 4.0f);
    co_await child.carry("Gel", "GelCol", 20);
    co_await ready(child, "ArrowtoRub", 2.0f);
    // (Named: a braced list inside co_await trips GCC 12.)
    const Child::RubShown gel{.tool = "gel", .part = "", .hint = "ArrowtoRub", .over = "gelend"};
    co_await rub(child, gel, "Tick3");

    // Scan: the probe's head rubbed over her belly as the hand over it shows, until the gel is
    // wiped off.
    co_await ready(child, "ScannerArrow", 3.0f);
    const Child::RubShown scan{
        .tool = "ScannerObj", .part = "ProbeHead", .hint = "ArrowForScan", .over = "GelCol"};
    co_await rub(child, scan, "Tick4");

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
