#pragma once
// Plays the engine headless, the way a child would: taps, presses and drags go through the same
// routing as real input. Every content error logged during a test fails it, unless the test
// names it as expected.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/headless/recording_audio.h"
#include "platform/store/store.h"
#include "support/fakes/recording_ads.h"
#include "support/fakes/recording_device.h"

namespace nestling::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class Harness {
public:
    explicit Harness(std::uint64_t seed = 1);
    // A run on an existing data directory, as a new start of the game on the same device.
    Harness(std::uint64_t seed, const std::filesystem::path& data_dir);
    ~Harness();

    Engine& engine() { return engine_; }
    const std::filesystem::path& data_dir() const { return data_dir_; }
    Store& store() { return *store_; }
    RecordingAds& ads() { return ads_; }
    RecordingDevice& device() { return device_; }
    RecordingAudio& audio() { return *audio_; }

    // Scenes: register content, then open one (it is live after the tick this runs).
    void add_scene(const std::string& name, SceneContent content);
    void open(const std::string& name);
    std::string scene_name() { return engine_.scenes().active_name(); }
    // Every scene that became active since the harness was made, in order.
    const std::vector<std::string>& scenes_visited() const { return *visited_; }

    // Time.
    void tick(int n = 1);
    void seconds(float s);  // as many ticks as make up s seconds of real time

    // Objects. obj() fails the test when the name is not an active object.
    Object& obj(const std::string& name);
    Object* find(const std::string& name) { return engine_.try_find(name); }
    // Where an object is on screen: the centre of an interface rectangle, or a world position.
    Vec2 screen_of(const Object& o);
    Vec2 screen_of(const std::string& name) { return screen_of(obj(name)); }
    Vec2 screen_of_world(Vec2 world);

    // Gestures. Each runs the ticks it needs: a press and a release take one tick each; a drag
    // moves in `steps` motions, one tick each.
    void press(Vec2 screen);
    void move(Vec2 screen);
    void release();
    void tap(Vec2 screen);
    void tap(const std::string& name) { tap(screen_of(name)); }
    void drag(Vec2 from, Vec2 to, int steps = 10);
    void drag(const std::string& name, Vec2 to_screen, int steps = 10) {
        drag(screen_of(name), to_screen, steps);
    }
    void drag_to(const std::string& name, const std::string& target, int steps = 10) {
        drag(screen_of(name), screen_of(target), steps);
    }
    // Presses at the world point `from`, carries the finger through world `waypoints` in
    // `motions` moves a leg and lets go, unless told to hold on.
    void carry_world(Vec2 from, const std::vector<Vec2>& waypoints, int motions,
                     bool let_go = true);
    void back();

    // What the game said.
    const std::vector<std::string>& log_lines() const { return log_; }
    bool logged(const std::string& line) const;
    bool logged_starting(const std::string& start) const;
    // A test of a content error names it (the words after "content error: "): the test fails
    // unless it is logged, and any other content error still fails it.
    void expect_content_error(std::string what) { expected_errors_.insert(std::move(what)); }

private:
    void wire();

    // Everything the engine reaches is declared before it, so the engine (whose teardown runs
    // on_disable and on_destroy handlers) goes first.
    TempDir temp_;
    std::filesystem::path data_dir_;
    std::vector<std::string> log_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<RecordingAudio> audio_;
    RecordingAds ads_;
    RecordingDevice device_;
    Engine engine_;
    Vec2 pointer_{};
    std::set<std::string> expected_errors_;
    // Shared with the scene manager's listener, which lives as long as the engine.
    std::shared_ptr<std::vector<std::string>> visited_ =
        std::make_shared<std::vector<std::string>>();
};

}  // namespace nestling::testing
