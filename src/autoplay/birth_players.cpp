#include "autoplay/birth_players.h"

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

}  // namespace

Play HospitalPlayer::carry(Child& child, const std::string& item, const std::string& target) {
    const auto from = child.where(item), to = child.where(target);
    if (!from || !to) {
        child.fail("cannot see " + item + " or " + target);
        co_await child.ticks(1);
    }
    co_await child.drag(*from, *to, 20);
}

Play HospitalPlayer::rub(Child& child, const std::string& item, Vec2 from, Vec2 stroke,
                         const std::string& done) {
    const auto at = child.where(item);
    if (!at) {
        child.fail("cannot see " + item);
        co_await child.ticks(1);
    }
    child.press(*at);
    co_await child.ticks(1);
    for (int strokes = 0; strokes < 40 && !child.sees(done); ++strokes) {
        const Vec2 a = from, b = from + stroke;
        for (int i = 1; i <= 6; ++i) {
            child.move(a + (b - a) * (static_cast<float>(i) / 6.0f));
            co_await child.ticks(1);
        }
        for (int i = 1; i <= 6; ++i) {
            child.move(b + (a - b) * (static_cast<float>(i) / 6.0f));
            co_await child.ticks(1);
        }
    }
    if (child.holding()) child.release();
    co_await child.ticks(1);
    if (!child.sees(done)) child.fail("rubbed " + item + " for long without " + done);
}

Play HospitalPlayer::play(Child& child) {
    // Blood pressure: the cuff on her arm, then the bulb until the step is ticked.
    co_await ready(child, "CuffHint", 3.0f);
    co_await carry(child, "BPOperatus", "BpCollider");
    co_await child.wait(1.0f);  // the meter pops up
    for (int presses = 0; presses < 10 && !child.sees("Tick1"); ++presses) {
        co_await child.tap("Pump");
        co_await child.wait(0.6f);
    }
    co_await ticked(child, "Tick1", 2.0f);

    // Temperature: the thermometer in her mouth, then wait for the reading.
    co_await ready(child, "ThermometerHint", 3.0f);
    co_await carry(child, "thermometer", "ThermoColl");
    co_await ticked(child, "Tick2", 10.0f);

    // Gel: the tube on her belly, then rub the blob over it.
    co_await ready(child, "GelHint", 4.0f);
    co_await carry(child, "Gel", "GelCol");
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

Play DeliveryPlayer::play(Child& child) {
    co_await child.until([&] { return child.sees("Cutain"); }, 3.0f, "the curtain");
    co_await child.wait(1.0f);
    co_await child.tap("Cutain");
    co_await collect_reward_board(child, 12.0f);
}

}  // namespace nestling::autoplay
