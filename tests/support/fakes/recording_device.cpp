/*
 * Turns each device request into a log entry and performs none of it, so quit ends nothing;
 * numbers and flags become text, as 40 becomes "40".
 */
#include "support/fakes/recording_device.h"

namespace nestling {

void RecordingDevice::vibrate() { record("vibrate"); }

void RecordingDevice::vibrate_ms(int ms) { record("vibrate_ms", std::to_string(ms)); }

void RecordingDevice::open_url(const std::string& url) { record("open_url", url); }

void RecordingDevice::quit() { record("quit"); }

void RecordingDevice::keep_screen_awake(bool awake) {
    record("keep_screen_awake", awake ? "true" : "false");
}

void RecordingDevice::share_screenshot() { record("share_screenshot"); }

}  // namespace nestling
