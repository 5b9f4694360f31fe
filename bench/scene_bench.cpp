// Per built scene, headless: the tick cost while its player plays it (median and 99th
// percentile) and while it is left to itself, the time to build the scene and load its art
// (cold: its first load in the process; warm: the next), the first frame after a direct change
// made as the window makes it, and the cost of its frames on the software renderer at
// 1280 x 800 in a window's pixel format, one after every tick (by the wall clock, and by the
// drawing thread's own CPU time, which a loaded machine does not inflate). One line per figure.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/app_services.h"
#include "app/scene_table.h"
#include "content/shell/selection_content.h"
#include "platform/core/engine.h"
#include "platform/headless/headless_screen.h"
#include "platform/input/input.h"
#include "platform/sdl/bundled_files.h"
#include "shell/selection_scene.h"
#include "state/game_manager.h"
#include "support/play_scene.h"

namespace nestling {
namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The CPU time this thread has used, in ms: unlike the wall clock, it does not count the time
// a shared machine gives to other processes, which makes the wall clock's 99th percentile a
// figure of the machine's load as much as of the frame.
double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// The game as the app wires it, headless and silent, with a screen to draw on. House ads are
// off: an interstitial would hold the player, not the engine.
struct Game {
    explicit Game(const std::filesystem::path& data_dir) {
        Options o;
        o.headless = true;
        o.mute = true;
        o.ads = false;
        o.data_dir = data_dir.string();
        wire_services(engine, services, o, quit);
        engine.log().set_sink([](const std::string&) {});
        register_game_scenes(engine.scenes());
    }
    AppServices services;  // before the engine: it outlives it
    Engine engine{1};
    bool quit = false;
    HeadlessScreen screen{engine,
                          [this](const std::string& p) { return services.assets->file_for(p); },
                          bundled_font_file()};
};

constexpr int kLoadRuns = 5;
constexpr int kIdleTicks = 300;

double median(const std::vector<double>& v) { return percentile(v, 0.5); }

// Building the scene and reading its pictures, without the cost of drawing a frame: the first
// draw reads the pictures, a second one draws the same frame from memory.
double load_cost(Game& g, const std::string& scene) {
    const auto t0 = Clock::now();
    g.engine.scenes().load(scene);
    g.engine.tick();  // the load takes effect at the end of the tick
    g.screen.draw();
    const double with_frame = ms_since(t0);
    const auto t1 = Clock::now();
    g.screen.draw();
    return with_frame - ms_since(t1);
}

// A direct change as the window makes it: the ticks go on while the new scene's pictures are
// decoded, and its first frame is drawn once they are. Returns that frame's cost.
double change_frame(Game& g, const std::string& scene) {
    g.engine.scenes().load(scene);
    g.engine.tick();
    for (int n = 0; n < 600 && !g.screen.ready(); ++n) {
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
        g.engine.tick();
    }
    const auto t0 = Clock::now();
    g.screen.draw();
    return ms_since(t0);
}

void measure(const std::string& scene, const std::filesystem::path& data) {
    // Loads, as medians of fresh games (cold: the pictures' first load in the process) and of
    // loads again in the same game (warm).
    std::vector<double> colds, warms, changes;
    for (int run = 0; run < kLoadRuns; ++run) {
        Game g(data / (scene + "-load" + std::to_string(run)));
        colds.push_back(load_cost(g, scene));
        warms.push_back(load_cost(g, scene));
        Game fresh(data / (scene + "-change" + std::to_string(run)));
        changes.push_back(change_frame(fresh, scene));
    }

    Game g(data / scene);
    Engine& engine = g.engine;
    HeadlessScreen& screen = g.screen;
    // The scene left to itself, a frame drawn after every tick, as a window draws a scene
    // that moves; then while its player plays it.
    change_frame(g, scene);
    std::vector<double> idle, ticks, frames, frames_cpu;
    auto draw = [&] {
        const auto f0 = Clock::now();
        const double c0 = thread_cpu_ms();
        screen.draw();
        frames_cpu.push_back(thread_cpu_ms() - c0);
        frames.push_back(ms_since(f0));
    };
    for (int n = 0; n < kIdleTicks && engine.scenes().active_name() == scene; ++n) {
        const auto start = Clock::now();
        engine.tick();
        idle.push_back(ms_since(start));
        draw();
    }
    bool first = true;  // the play starts by loading the scene again
    auto tick = [&] {
        const auto start = Clock::now();
        engine.tick();
        if (std::exchange(first, false)) return;
        ticks.push_back(ms_since(start));
        draw();
    };
    testing::play_scene(engine, scene,
                        {.until_scenes = 2,
                         .most_seconds = 120.0f,
                         .hub_choice = testing::first_built_game(),
                         .tick = tick});
    const char* name = scene.c_str();
    std::printf(
        "%s tick: median %.4f ms, p99 %.4f ms over %zu ticks"
        " (budget: median below 0.2 ms)\n",
        name, percentile(ticks, 0.5), percentile(ticks, 0.99), ticks.size());
    std::printf("%s idle tick: median %.4f ms over %zu ticks\n", name, median(idle), idle.size());
    std::printf(
        "%s load (build and pictures): cold %.1f ms, warm %.1f ms, medians of %d"
        " (budget: warm below 20 ms)\n",
        name, median(colds), median(warms), kLoadRuns);
    std::printf(
        "%s first frame after a direct change: median %.1f ms of %d"
        " (budget: below 8 ms)\n",
        name, median(changes), kLoadRuns);
    std::printf(
        "%s frame: median %.2f ms, p99 %.2f ms over %zu frames"
        " (budget: median below 4 ms, p99 below 8 ms)\n",
        name, percentile(frames, 0.5), percentile(frames, 0.99), frames.size());
    std::printf("%s frame on the drawing thread's CPU: median %.2f ms, p99 %.2f ms\n", name,
                percentile(frames_cpu, 0.5), percentile(frames_cpu, 0.99));
}

// The way a child enters a game: the loading screen holds it while its bar fills, then lets it
// in. Reports the change itself: the tick that activates it and its pictures on the first draw.
void through_loading(const char* scene, const std::filesystem::path& data) {
    Game g(data / (std::string("via-") + scene));
    Engine& engine = g.engine;
    HeadlessScreen& screen = g.screen;
    GameManager::Instance(engine).ScenetoLoad = scene;
    engine.scenes().load("Loading");
    double change = 0.0;
    for (int n = 0; n < 60 * 30 && engine.scenes().active_name() != scene; ++n) {
        const bool tap_now = n == 60 * 8;  // after the bar and its pause: "tap to play"
        if (tap_now) {
            engine.input().press({640, 400});
            engine.input().release({640, 400});
        }
        const auto t0 = Clock::now();
        engine.tick();
        screen.draw();
        change = ms_since(t0);
    }
    const auto t1 = Clock::now();
    screen.draw();
    std::printf("%s change through the loading screen: %.1f ms (budget: below 20 ms)\n", scene,
                change - ms_since(t1));
}

}  // namespace
}  // namespace nestling

// Usage: scene_bench [SCENE...]: the scenes named (all of them when none is), each measured,
// then entered through the loading screen when the hub opens it.
int main(int argc, char** argv) {
    const std::vector<std::string> only(argv + 1, argv + argc);
    auto wanted = [&](std::string_view scene) {
        return only.empty() || std::find(only.begin(), only.end(), scene) != only.end();
    };
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / "nestling-scene-bench";
    std::filesystem::remove_all(data);
    // Every scene of the table that has a player, then every built game the hub opens, entered
    // as a child enters it.
    for (const std::string& scene : nestling::testing::played_scenes())
        if (wanted(scene)) nestling::measure(scene, data);
    for (int index : nestling::kHubOrder) {
        const std::string_view game = nestling::SelectionScene::scene_of_index(index);
        if (nestling::scene_row(game) && wanted(game))
            nestling::through_loading(std::string(game).c_str(), data);
    }
    std::filesystem::remove_all(data);
    return 0;
}
