#include "platform/sdl/sdl_window.h"

#include <chrono>
#include <limits>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/engine.h"
#include "platform/core/fixed_step.h"
#include "platform/input/input.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/renderer_choice.h"

namespace nestling {
namespace {

#ifdef __EMSCRIPTEN__
// The browser owns the loop and calls one pass per animation frame. Set up this way, the call
// never returns: it leaves the stack of the caller as it is (the engine, the game's services),
// which the passes go on using. When the run is over the page hears of it through
// Module.onGameStopped.
void browser_loop(std::function<bool()> pass) {
    static std::function<bool()> current;
    current = std::move(pass);
    emscripten_set_main_loop(
        [] {
            if (current()) return;
            emscripten_cancel_main_loop();
            EM_ASM(if (Module.onGameStopped) Module.onGameStopped(););
        },
        0, 1);
}
#endif

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowConfig& config, std::string& error) {
    // Without a display SDL falls back to drivers that show nothing (offscreen, dummy): that is
    // no display, unless SDL_VIDEODRIVER asked for one. Wayland is tried only where it runs, so
    // that a machine without any display says so in our one line, not in libwayland's.
    const bool driver_asked = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
#ifndef __EMSCRIPTEN__  // a browser has its one driver
    if (!driver_asked && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!driver_asked && (driver == "offscreen" || driver == "dummy")) {
        error = "only the " + driver + " video driver is available";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow("Nestling", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                         config.height, flags);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const RendererChoice choice = create_renderer(window);
    SDL_Renderer* renderer = choice.renderer;
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    auto w = std::unique_ptr<SdlWindow>(new SdlWindow(
        window, renderer, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0, config.fast));
    w->description_ = driver + " video, " + info.name + " renderer" +
                      (choice.reason.empty() ? "" : " (" + choice.reason + ")") +
                      (w->vsync_ ? ", vsync" : "");
    return w;
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlWindow::window_to_canvas(float x, float y, const Letterbox& box) const {
    // Events come in window points; the renderer draws in pixels (more of them on HiDPI).
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return box.to_canvas({x * static_cast<float>(ow) / static_cast<float>(ww),
                          y * static_cast<float>(oh) / static_cast<float>(wh)});
}

bool SdlWindow::handle(const SDL_Event& e, Engine& engine, const Letterbox& box,
                       const Hooks& hooks) {
    Input& in = engine.input();
    const bool pressed = e.type == SDL_KEYDOWN || e.type == SDL_FINGERDOWN ||
                         (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID);
    if (pressed && hooks.person_input && !hooks.person_input()) return true;
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    auto finger_point = [&](const SDL_TouchFingerEvent& f) {
        return window_to_canvas(f.x * static_cast<float>(ww), f.y * static_cast<float>(wh), box);
    };
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            if (!e.key.repeat &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                in.back();
            break;
        // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID; the finger events
        // below are the ones used for touch.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.press(window_to_canvas(static_cast<float>(e.button.x),
                                          static_cast<float>(e.button.y), box));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.release(window_to_canvas(static_cast<float>(e.button.x),
                                            static_cast<float>(e.button.y), box));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                in.move(window_to_canvas(static_cast<float>(e.motion.x),
                                         static_cast<float>(e.motion.y), box));
            break;
        // Only the first finger down is the pointer, until it lifts.
        case SDL_FINGERDOWN:
            if (!finger_down_) {
                finger_down_ = true;
                finger_ = e.tfinger.fingerId;
                in.press(finger_point(e.tfinger));
            }
            break;
        case SDL_FINGERMOTION:
            if (finger_down_ && e.tfinger.fingerId == finger_) in.move(finger_point(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (finger_down_ && e.tfinger.fingerId == finger_) {
                finger_down_ = false;
                in.release(finger_point(e.tfinger));
            }
            break;
        default:
            break;
    }
    return true;
}

double SdlWindow::refresh_period() const {
    SDL_DisplayMode mode{};
    const bool known = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0;
    return 1.0 / (known ? mode.refresh_rate : 60);
}

void SdlWindow::run(Engine& engine, FrameRenderer& frame, const Hooks& hooks) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto seconds = [frequency](Uint64 from, Uint64 to) {
        return static_cast<double>(to - from) / frequency;
    };
    // A present may come this much before a whole display period has passed: the display's
    // own timing jitters.
    constexpr double kPresentSlack = 0.001;
    // The share of a display period a fast run spends on ticks; drawing has the rest.
    constexpr double kFastShare = 0.75;
    const double period = refresh_period();
    Uint64 last = SDL_GetPerformanceCounter(), presented = 0;
    FixedStep step;
    bool exposed = true;     // the window must show its frame again: first frame, expose, resize
    bool look_again = true;  // something ticked since the frame was last looked at
    auto quit_asked = [&] { return hooks.should_quit && hooks.should_quit(); };
    // One pass: events, the ticks due, perhaps a frame. False when the run is over.
    auto pass = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT) exposed = true;
            if (!handle(e, engine, frame.letterbox(), hooks)) return false;
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        // Fast: as many ticks as fit in most of a display period, then the frame.
        const int ticks =
            fast_ ? std::numeric_limits<int>::max() : step.ticks_due(seconds(last, now));
        last = now;
        int ran = 0;
        for (; ran < ticks && !quit_asked(); ++ran) {
            if (fast_ && seconds(now, SDL_GetPerformanceCounter()) >= kFastShare * period) break;
            engine.tick();
            if (hooks.after_tick) hooks.after_tick();
        }
        if (ran > 0) look_again = true;
        auto show = [&] {
            frame.draw();
            if (hooks.after_draw) hooks.after_draw(frame.letterbox());
            SDL_RenderPresent(renderer_);
            ++presents_;
            presented = now;
            exposed = false;
        };

        // The run is over (its ticks ran out, or the game asked to stop): what stays in the
        // window, or on the page, is the game as it ended, though a new scene's pictures may
        // still have been on their way (a run of a few ticks straight into a scene ends before
        // they are). The wait is bounded: a run must end.
        if (quit_asked()) {
            constexpr double kLastFrameWait = 5.0;
            const Uint64 asked = SDL_GetPerformanceCounter();
            bool ready = frame.ready();
            while (!ready && seconds(asked, SDL_GetPerformanceCounter()) < kLastFrameWait) {
                SDL_Delay(1);
                ready = frame.ready();
            }
            if (ready && (exposed || look_again)) show();
            return false;
        }

        // At most one present per display refresh, and none when the frame would look as the
        // last one did: a still screen costs a tick and a look at its draw list. A minimised
        // window shows nothing.
        const bool minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
        const bool due = presented == 0 || seconds(presented, now) + kPresentSlack >= period;
        // A new scene's pictures still decoding: its first frame waits, the ticks do not.
        if (!minimised && due && (exposed || look_again) && frame.ready()) {
            look_again = false;
            const bool wanted = hooks.wants_frame && hooks.wants_frame();
            if (exposed || wanted || frame.changed()) show();
        }
        return true;
    };
#ifdef __EMSCRIPTEN__
    browser_loop(pass);
#else
    while (pass()) {
        // Rest until the next tick is due, whatever the renderer: one that reports vsync may
        // not wait for the display (SDL's software renderer does not), and a frame not
        // presented waits for nothing.
        // (SDL_Delay counts whole milliseconds: waking a fraction early, the loop would spin.)
        const double rest = step.until_next_tick() - seconds(last, SDL_GetPerformanceCounter());
        if (!fast_ && rest > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
#endif
}

SDL_Surface* SdlWindow::read_frame(const Letterbox& box) const {
    // RGB24, the layout a PNG without alpha has: saved as it is, not through a second copy of
    // the screen converted for the encoder.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return nullptr;
    const SDL_Rect r{box.x, box.y, box.w, box.h};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace nestling
