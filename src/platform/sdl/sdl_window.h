#pragma once
// The desktop backend: a resizable window (the screen letterboxed at aspect 1.6 inside it), the
// mouse and the first finger as the one pointer, Escape and the Android back key as "back",
// closing the window as quit. Logic runs in fixed ticks of 1/60 s paced by real time; between
// ticks the loop sleeps. A frame is drawn and presented after ticks that changed what it shows
// (or when the window needs it again), at most once per display refresh. In a browser the
// same window is the page's canvas, and the page's animation frames drive the loop.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/letterbox.h"

namespace nestling {

class Engine;
class FrameRenderer;

struct WindowConfig {
    int width = 1280, height = 800;  // window size in screen points
    bool fullscreen = false;
    bool fast = false;  // ticks as fast as the machine can, a frame between them each refresh
};

class SdlWindow {
public:
    // nullptr, with `error` saying why, when there is no display or no window can be made.
    static std::unique_ptr<SdlWindow> open(const WindowConfig& config, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // The video driver and renderer in use, for the log.
    const std::string& description() const { return description_; }

    struct Hooks {
        std::function<bool()> should_quit;  // asked after every tick and every frame
        std::function<void()> after_tick;
        // Whether the next frame must be drawn even if it looks as the last one (a screenshot
        // or a shot is waiting for it).
        std::function<bool()> wants_frame;
        // After the frame is drawn and before it is shown (screenshots read it here).
        std::function<void(const Letterbox&)> after_draw;
        // Asked when a person presses a key, a mouse button or a finger, before the game gets
        // it; false keeps it from the game (the attract mode ends on it instead).
        std::function<bool()> person_input;
    };
    // Runs until the window is closed or should_quit says so.
    void run(Engine& engine, FrameRenderer& frame, const Hooks& hooks);
    // How many frames run() has presented: a still screen presents its first and then none.
    std::uint64_t frames_presented() const { return presents_; }

    // What is on screen inside the letterbox, read back from the renderer; the caller frees it.
    SDL_Surface* read_frame(const Letterbox& box) const;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync, bool fast)
        : window_(window), renderer_(renderer), vsync_(vsync), fast_(fast) {}
    // Queues the pointer and back events of one SDL event; false for a quit.
    bool handle(const SDL_Event& e, Engine& engine, const Letterbox& box, const Hooks& hooks);
    Vec2 window_to_canvas(float x, float y, const Letterbox& box) const;
    // Seconds per refresh of the window's display (1/60 when unknown).
    double refresh_period() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
    bool fast_;
    std::string description_;
    SDL_FingerID finger_ = 0;
    bool finger_down_ = false;
    std::uint64_t presents_ = 0;
};

}  // namespace nestling
