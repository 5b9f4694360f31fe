#pragma once
// A device that only records what the game asked of it: "vibrate", "vibrate_ms" ("40"),
// "open_url" (the address), "quit", "keep_screen_awake" ("true" or "false"),
// "share_screenshot".
#include <string>

#include "platform/device/device.h"
#include "support/fakes/call_log.h"

namespace nestling {

class RecordingDevice final : public Device, public CallLog {
public:
    void vibrate() override;
    void vibrate_ms(int ms) override;
    void open_url(const std::string& url) override;
    void quit() override;
    void keep_screen_awake(bool awake) override;
    void share_screenshot() override;
};

}  // namespace nestling
