#pragma once
// What the game asks of the device it runs on. Every call returns at once; the game never waits
// for the effect and never learns whether it happened (a desktop without a vibration motor
// simply does nothing).
#include <string>

namespace nestling {

class Device {
public:
    virtual ~Device() = default;

    // A short buzz of the platform's own default length (the game gives no duration).
    virtual void vibrate() = 0;
    // A buzz of `ms` milliseconds (the game uses 30 to 50).
    virtual void vibrate_ms(int ms) = 0;

    // Opens a web address (privacy policy, store rating page) in the device's browser.
    virtual void open_url(const std::string& url) = 0;
    // Ends the app after the current tick.
    virtual void quit() = 0;
    // While on, the screen never dims or sleeps (the game switches it on at boot).
    virtual void keep_screen_awake(bool awake) = 0;

    // Takes a picture of the screen as drawn at the end of this tick and offers it for sharing
    // (the Share buttons). Taking the picture and sharing it are one request: the game has
    // nothing to do between the two and goes on at once.
    virtual void share_screenshot() = 0;
};

}  // namespace nestling
