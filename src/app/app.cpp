/*
 * Turns the parsed options into one run of the game and its exit code. run_app claims the run's
 * files, opens a window unless the run is headless, wires the services to the engine, registers
 * the scenes and loads the first one. It then hands over to one of two loops, headless or
 * windowed, which tick the engine until a shared quit flag, a tick limit or a demo ends the run.
 * Both loops drive the optional demo and shot recorder after each tick; they differ in where the
 * picture comes from, a software screen made on demand or the window's own frame.
 */
#include "app/app.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "app/app_services.h"
#include "app/run_files.h"
#include "app/scene_table.h"
#include "autoplay/demo.h"
#include "autoplay/player.h"
#include "content/shell/ads_overlay_content.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/heap.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/headless/headless_loop.h"
#include "platform/headless/headless_screen.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/shot_recorder.h"
#include "platform/sdl/bundled_files.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_window.h"
#include "platform/store/store.h"
#include "shell/ads_manager.h"

namespace nestling {
namespace {

// Where a person who stops the attract mode begins.
constexpr const char* kAttractModeHandOver = "MainMenu";

// A headless run without --ticks stops here: ten minutes of game time.
constexpr std::uint64_t kHeadlessTickBound = 60ull * 60ull * 10ull;

// The first scene of the build list; the showcase while the game has registered none.
std::string start_scene(const Options& o, const SceneManager& scenes) {
    // A scene named in the options is returned unchecked; run_app tests it before loading.
    if (!o.scene.empty()) return o.scene;
    const std::string first = scenes.name_at(0);
    return first.empty() ? "Showcase" : first;
}

// The returned function keeps a reference, so the assets must outlive each renderer that holds it.
PictureResolver picture_resolver(Assets& assets) {
    return [&assets](const std::string& path) { return assets.file_for(path); };
}

int run_headless_app(Engine& engine, AppServices& s, const Options& o, const bool& quit,
                     autoplay::Demo* demo) {
    std::unique_ptr<HeadlessScreen> screen;
    std::unique_ptr<ShotRecorder> shots;
    // The screen is built on first use, so a run that takes no pictures never pays for a renderer
    // or a font.
    auto need_screen = [&] {
        if (!screen)
            screen = std::make_unique<HeadlessScreen>(engine, picture_resolver(*s.assets),
                                                      bundled_font_file());
        return screen.get();
    };
    if (!o.shots_dir.empty()) {
        // take_due_shots uses the screen directly, so it has to exist whenever the recorder does.
        need_screen();
        shots = std::make_unique<ShotRecorder>(engine, o.shots_dir);
        engine.on_step_finished(
            [r = shots.get()](const std::string& step) { r->step_finished(step); });
    }
    auto take_due_shots = [&] {
        if (shots && shots->due()) shots->save(screen->draw());
    };
    // A demo ends by itself: each of its players has a bound of its own.
    const std::uint64_t bound =
        o.ticks.value_or(demo ? std::numeric_limits<std::uint64_t>::max() : kHeadlessTickBound);
    // An explicit tick count wins, even over a demo; a demo without one is unbounded, and a plain
    // run stops after 60 * 60 * 10 = 36,000 ticks.
    const std::uint64_t ran = run_headless(
        engine,
        {bound, [&] { return quit || (demo && demo->state() != autoplay::Demo::State::playing); },
         [&] {
             if (demo) demo->after_tick();
             if (s.device->screenshot_requested()) s.device->save_screenshot(need_screen()->draw());
             if (!shots) return;
             shots->after_tick();
             take_due_shots();
         }});
    if (shots) {
        shots->settle_now();
        take_due_shots();
    }
    if (!demo) return 0;
    // After a quit or the tick limit the demo is still playing here, so it is stopped before its
    // state decides the exit code.
    demo->stop("stopped after " + std::to_string(ran) + " ticks");
    return demo->state() == autoplay::Demo::State::failed ? 1 : 0;
}

int run_window_app(Engine& engine, AppServices& s, std::unique_ptr<SdlWindow> window,
                   const Options& o, const bool& quit, autoplay::Demo* demo) {
    engine.log().info("window: " + window->description());
    // Declared after the window is taken over, so it is destroyed first, while the window whose
    // renderer it draws with still exists.
    FrameRenderer frame(engine, window->renderer(), picture_resolver(*s.assets),
                        bundled_font_file());
    std::unique_ptr<ShotRecorder> shots;
    if (!o.shots_dir.empty()) {
        shots = std::make_unique<ShotRecorder>(engine, o.shots_dir);
        engine.on_step_finished(
            [r = shots.get()](const std::string& step) { r->step_finished(step); });
    }
    std::uint64_t ticks = 0;
    auto demo_failed = [&] { return demo && demo->state() == autoplay::Demo::State::failed; };
    // A fast demo plays one round, as a headless one does, and the run ends with it.
    auto fast_demo_over = [&] {
        return o.fast && demo && demo->state() != autoplay::Demo::State::playing;
    };
    // The hooks are matched by position. The third and the early return in the fourth test the
    // same condition, so change them together. Without a tick count nothing here limits the run.
    window->run(engine, frame,
                {[&] {
                     return quit || (o.ticks && ticks >= *o.ticks) || demo_failed() ||
                            fast_demo_over();
                 },
                 [&] {
                     ++ticks;
                     if (demo) demo->after_tick();
                     if (shots) shots->after_tick();
                 },
                 [&] { return s.device->screenshot_requested() || (shots && shots->due()); },
                 [&](const Letterbox& box) {
                     // Read once, so that the early return and the save below agree. One frame can
                     // serve both a screenshot and a shot; it is freed here, so neither save may
                     // keep it.
                     const bool screenshot = s.device->screenshot_requested();
                     if (!screenshot && (!shots || !shots->due())) return;
                     SDL_Surface* f = window->read_frame(box);
                     if (screenshot) s.device->save_screenshot(f);
                     if (shots && shots->due()) shots->save(f);
                     SDL_FreeSurface(f);
                 },
                 // The attract mode ends at a person's first tap or key, which only wakes it.
                 [&] { return !demo || !demo->hand_over(kAttractModeHandOver); }});
    engine.log().info("window: " + std::to_string(window->frames_presented()) +
                      " frames presented in " + std::to_string(ticks) + " ticks");
    // Only a failed demo gives 1; one cut short by quitting still gives 0.
    return demo_failed() ? 1 : 0;
}

}  // namespace

// Returns 2 when the run cannot start (files refused, no display, unknown scene), otherwise the
// code of the loop it ran.
int run_app(const Options& o) {
    keep_heap_lean();
    RunFiles files;
    // An empty string means the claim succeeded. It comes before the window, so a refused run
    // never opens one.
    if (const std::string refused = claim_run_files(o, files); !refused.empty()) {
        std::fprintf(stderr, "nestling: %s\n", refused.c_str());
        return 2;
    }
    // The display first: without one there is nothing to wire, and one line says so.
    std::unique_ptr<SdlWindow> window;
    if (!o.headless) {
        std::string error;
        window = SdlWindow::open({o.width, o.height, o.fullscreen, o.fast}, error);
        if (!window) {
            std::fprintf(stderr, "nestling: no display (%s); run it with --headless\n",
                         error.c_str());
            return 2;
        }
    }
    // Declared before the engine so that it is destroyed after it.
    AppServices services;
    Engine engine(o.seed);
    // Handed to the wiring and to the loop by reference: a copy would never show the loop a later
    // change.
    bool quit = false;
    files.attach(engine.log(), o.verbose);
    wire_services(engine, services, o, quit);

    // Must come before start_scene, which would otherwise find no first name and fall back to the
    // showcase.
    register_game_scenes(engine.scenes());
    const std::string start = start_scene(o, engine.scenes());
    if (!engine.scenes().has(start)) {
        std::fprintf(stderr, "nestling: there is no scene named \"%s\"\n", start.c_str());
        return 2;
    }
    auto say = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Flushed line by line, so a program reading through a pipe sees each line as it happens.
        std::fflush(stdout);
    };
    // Registered before the load below, so the first scene is announced too.
    if (o.headless || o.demo)
        engine.scenes().on_scene_active([say](const Scene& s) { say("scene " + s.name()); });
    std::unique_ptr<autoplay::Demo> demo;
    if (o.demo)
        demo = std::make_unique<autoplay::Demo>(
            engine, scene_players(),
            autoplay::Demo::Options{.rounds = !o.headless && !o.fast, .say = say});
    engine.scenes().load(start);
    return o.headless ? run_headless_app(engine, services, o, quit, demo.get())
                      : run_window_app(engine, services, std::move(window), o, quit, demo.get());
}

}  // namespace nestling
