/*
 * Serves the game's device requests on a desktop through SDL. Most calls act at once, but a
 * screenshot takes two steps: share_screenshot() only sets a flag, and save_screenshot() later
 * clears it and writes the frame it is given. Without a working rumble device, vibration becomes a
 * log line.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <ctime>

#include "platform/core/log.h"

namespace nestling {
namespace {
constexpr int kDefaultVibrationMs = 100;
}  // namespace

SdlDevice::SdlDevice(Log& log, std::function<void()> quit, std::filesystem::path pictures)
    : log_(log), quit_(std::move(quit)), pictures_(std::move(pictures)) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        haptic_ = SDL_HapticOpen(0);
        // A device that cannot rumble is closed and set to null, which is what vibrate_ms() and
        // the destructor test for.
        if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
            SDL_HapticClose(haptic_);
            haptic_ = nullptr;
        }
    }
}

SdlDevice::~SdlDevice() {
    if (haptic_) SDL_HapticClose(haptic_);
}

void SdlDevice::vibrate() { vibrate_ms(kDefaultVibrationMs); }

void SdlDevice::vibrate_ms(int ms) {
    if (haptic_ && SDL_HapticRumblePlay(haptic_, 0.6f, static_cast<Uint32>(ms)) == 0) return;
    log_.info("vibrate " + std::to_string(ms) + " ms");
}

// rfind with position 0 looks only at the start of the string. The match is case-sensitive, so a
// scheme in capitals is refused too.
void SdlDevice::open_url(const std::string& url) {
    // The address comes from saved settings, which a user can edit: hand the browser web
    // addresses only, never a file or a program.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        log_.info("not opening \"" + url + "\": not a web address");
        return;
    }
    log_.info("open " + url);
    if (SDL_OpenURL(url.c_str()) != 0)
        log_.warn(std::string("could not open the address: ") + SDL_GetError());
}

void SdlDevice::quit() {
    if (quit_) quit_();
}

void SdlDevice::keep_screen_awake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlDevice::share_screenshot() { screenshot_requested_ = true; }

std::filesystem::path SdlDevice::save_screenshot(SDL_Surface* frame) {
    // Cleared before anything can fail, so a failed save does not leave the request standing for
    // the next frame.
    screenshot_requested_ = false;
    if (!frame) return {};
    std::error_code ec;
    std::filesystem::create_directories(pictures_, ec);
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::filesystem::path file = pictures_ / (std::string("nestling-") + stamp + ".png");
    // A taken name gets a number: the second picture within one second ends in -2, the third in
    // -3. An error in exists() counts as not found and ends the search.
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = pictures_ / (std::string("nestling-") + stamp + "-" + std::to_string(n) + ".png");
    if (IMG_SavePNG(frame, file.string().c_str()) != 0) {
        log_.warn("could not save the screenshot to " + file.string() + ": " + IMG_GetError());
        return {};
    }
    log_.info("screenshot saved to " + file.string());
    return file;
}

std::filesystem::path SdlDevice::default_pictures_dir() {
    // A variable set to an empty string counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg)
        return std::filesystem::path(xdg) / "Nestling";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / "Pictures" / "Nestling";
    return "Nestling-pictures";
}

}  // namespace nestling
