#include "app/app.h"

#include <cstdio>
#include <memory>

#include "app/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/headless/headless_loop.h"
#include "platform/headless/headless_screen.h"
#include "platform/headless/shot_recorder.h"
#include "platform/sdl/bundled_files.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace nestling {
namespace {

// A headless run without --ticks stops here: ten minutes of game time.
constexpr std::uint64_t kHeadlessTickBound = 60ull * 60ull * 10ull;

// The first scene of the build list; the showcase while the game has registered none.
std::string start_scene(const Options& o, const SceneManager& scenes) {
    if (!o.scene.empty()) return o.scene;
    const std::string first = scenes.name_at(0);
    return first.empty() ? "Showcase" : first;
}

PictureResolver picture_resolver() {
    // WIRING (assets): resolve through the catalogue, e.g.
    //   [&assets](const std::string& path) { return assets.image_file(path); }
    return [](const std::string&) { return std::string(); };
}

int run_headless_app(Engine& engine, const Options& o, const bool& quit) {
    std::unique_ptr<HeadlessScreen> screen;
    std::unique_ptr<ShotRecorder> shots;
    if (!o.shots_dir.empty()) {
        screen = std::make_unique<HeadlessScreen>(engine, picture_resolver(), bundled_font_file());
        shots = std::make_unique<ShotRecorder>(engine, o.shots_dir);
        // WIRING (shots): the game's "a step finished" reports call shots->step_finished(step).
    }
    auto take_due_shots = [&] {
        if (shots && shots->due()) shots->save(screen->draw());
    };
    run_headless(engine, {o.ticks.value_or(kHeadlessTickBound), [&] { return quit; },
                          [&] {
                              if (!shots) return;
                              shots->after_tick();
                              take_due_shots();
                          }});
    if (shots) {
        shots->settle_now();
        take_due_shots();
    }
    return 0;
}

int run_window_app(Engine& engine, const Options& o, const bool& quit) {
    std::string error;
    auto window = SdlWindow::open({o.width, o.height, o.fullscreen}, error);
    if (!window) {
        std::fprintf(stderr, "nestling: no display (%s); run it with --headless\n", error.c_str());
        return 2;
    }
    engine.log().info("window: " + window->description());
    FrameRenderer frame(engine, window->renderer(), picture_resolver(), bundled_font_file());
    std::unique_ptr<ShotRecorder> shots;
    if (!o.shots_dir.empty()) shots = std::make_unique<ShotRecorder>(engine, o.shots_dir);
    std::uint64_t ticks = 0;
    window->run(engine, frame,
                {[&] { return quit || (o.ticks && ticks >= *o.ticks); },
                 [&] {
                     ++ticks;
                     if (shots) shots->after_tick();
                 },
                 [&](const Letterbox& box) {
                     if (!shots || !shots->due()) return;
                     SDL_Surface* s = window->read_frame(box);
                     shots->save(s);
                     SDL_FreeSurface(s);
                 }});
    return 0;
}

}  // namespace

int run_app(const Options& o) {
    Engine engine(o.seed);
    // WIRING (store): open the saved settings in o.data_dir and set engine.services().store.
    // WIRING (audio): the SDL audio (a recording one when headless), muted when o.mute; set
    //   engine.services().audio.
    // WIRING (device): the device service's quit sets `quit`; set engine.services().device.
    bool quit = false;

    register_scenes(engine.scenes());
    const std::string start = start_scene(o, engine.scenes());
    if (!engine.scenes().has(start)) {
        std::fprintf(stderr, "nestling: there is no scene named \"%s\"\n", start.c_str());
        return 2;
    }
    if (o.headless)
        engine.scenes().on_scene_active([](const Scene& s) {
            std::printf("scene %s\n", s.name().c_str());
            std::fflush(stdout);
        });
    engine.scenes().load(start);
    return o.headless ? run_headless_app(engine, o, quit) : run_window_app(engine, o, quit);
}

}  // namespace nestling
