#pragma once
// The device on a desktop: vibration through SDL haptics where there is a rumble device (else a
// log line), web addresses through the system browser, the screen saver held off, and
// screenshots saved as PNG under the user's pictures folder.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/device/device.h"

struct _SDL_Haptic;
struct SDL_Surface;

namespace nestling {

class Log;

class SdlDevice : public Device {
public:
    // `quit` is called when the game asks to end; `pictures` is where screenshots go.
    SdlDevice(Log& log, std::function<void()> quit, std::filesystem::path pictures);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    void vibrate() override;
    void vibrate_ms(int ms) override;
    // Only web addresses (http, https) are opened; anything else is refused with a log line.
    void open_url(const std::string& url) override;
    void quit() override;
    void keep_screen_awake(bool awake) override;
    // Asks for a picture of the next drawn frame; the app hands it to save_screenshot.
    void share_screenshot() override;

    bool screenshot_requested() const { return screenshot_requested_; }
    // Writes `frame` as a new PNG in the pictures folder and logs its path; empty on failure.
    std::filesystem::path save_screenshot(SDL_Surface* frame);

    // $XDG_PICTURES_DIR/Nestling, else $HOME/Pictures/Nestling, else ./Nestling-pictures.
    static std::filesystem::path default_pictures_dir();

private:
    Log& log_;
    std::function<void()> quit_;
    std::filesystem::path pictures_;
    _SDL_Haptic* haptic_ = nullptr;
    bool screenshot_requested_ = false;
};

}  // namespace nestling
