// The desktop device: refused addresses and saved screenshots.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdl/sdl_device.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Checks that the desktop device refuses to open anything but web addresses, passes quit on to its
// callback, and saves requested screenshots. The fixture collects log lines through a sink, since
// a refusal shows only there, and gives each test its own temporary folder.
struct Device : ::testing::Test {
    std::vector<std::string> lines;
    Log log;
    testing::TempDir dir;
    bool quit = false;
    void SetUp() override {
        log.set_sink([this](const std::string& l) { lines.push_back(l); });
    }
};

TEST_F(Device, OpensWebAddressesOnly) {
    SdlDevice d(
        log, [this] { quit = true; }, dir.path());
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", ""}) {
        // Cleared for each address, so that exactly one line, quoting that address, must come from
        // each refusal, the empty one included.
        lines.clear();
        d.open_url(bad);
        ASSERT_EQ(lines.size(), 1u) << bad;
        EXPECT_EQ(lines[0], std::string("not opening \"") + bad + "\": not a web address");
    }
    d.quit();
    EXPECT_TRUE(quit);
}

TEST_F(Device, ScreenshotIsSavedAsAPngAndItsPathLogged) {
    SdlDevice d(log, {}, dir.path() / "Pictures");
    // This only raises a request; the picture is written when save_screenshot is handed a frame,
    // and saving clears the request.
    d.share_screenshot();
    EXPECT_TRUE(d.screenshot_requested());
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 40, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(frame, nullptr);
    const auto first = d.save_screenshot(frame);
    const auto second = d.save_screenshot(frame);  // the same second: a new name, not overwritten
    SDL_FreeSurface(frame);
    EXPECT_FALSE(d.screenshot_requested());
    ASSERT_TRUE(std::filesystem::exists(first));
    ASSERT_TRUE(std::filesystem::exists(second));
    EXPECT_NE(first, second);
    EXPECT_EQ(first.extension(), ".png");
    EXPECT_EQ(lines.back(), "screenshot saved to " + second.string());
}

}  // namespace
}  // namespace nestling
