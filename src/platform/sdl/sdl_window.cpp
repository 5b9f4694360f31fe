#include "platform/sdl/sdl_window.h"

#include "platform/core/engine.h"
#include "platform/core/fixed_step.h"
#include "platform/input/input.h"
#include "platform/sdl/frame_renderer.h"

namespace nestling {

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowConfig& config, std::string& error) {
    // Without a display SDL falls back to drivers that show nothing (offscreen, dummy): that is
    // no display, unless SDL_VIDEODRIVER asked for one. Wayland is tried only where it runs, so
    // that a machine without any display says so in our one line, not in libwayland's.
    const bool driver_asked = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driver_asked && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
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
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    auto w = std::unique_ptr<SdlWindow>(
        new SdlWindow(window, renderer, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0));
    w->description_ = driver + " video, " + info.name + " renderer" + (w->vsync_ ? ", vsync" : "");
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

bool SdlWindow::handle(const SDL_Event& e, Engine& engine, const Letterbox& box) {
    Input& in = engine.input();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    auto finger_point = [&](const SDL_TouchFingerEvent& f) {
        return window_to_canvas(f.x * static_cast<float>(ww), f.y * static_cast<float>(wh), box);
    };
    switch (e.type) {
        case SDL_QUIT: return false;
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
        default: break;
    }
    return true;
}

void SdlWindow::run(Engine& engine, FrameRenderer& frame, const Hooks& hooks) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    FixedStep step;
    auto quit_asked = [&] { return hooks.should_quit && hooks.should_quit(); };
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (!handle(e, engine, frame.letterbox())) return;

        const Uint64 now = SDL_GetPerformanceCounter();
        const int ticks = step.ticks_due(static_cast<double>(now - last) / frequency);
        last = now;
        for (int i = 0; i < ticks; ++i) {
            engine.tick();
            if (hooks.after_tick) hooks.after_tick();
            if (quit_asked()) return;
        }

        // A minimised window shows nothing and its present may not wait for the display: the
        // game keeps ticking, paced by a sleep.
        const bool minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
        if (!minimised) {
            frame.draw();
            if (hooks.after_draw) hooks.after_draw(frame.letterbox());
            SDL_RenderPresent(renderer_);
        }
        if (quit_asked()) return;
        if (!vsync_ || minimised) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < Time::kTick) SDL_Delay(static_cast<Uint32>((Time::kTick - spent) * 1000.0));
        }
    }
}

SDL_Surface* SdlWindow::read_frame(const Letterbox& box) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const SDL_Rect r{box.x, box.y, box.w, box.h};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace nestling
