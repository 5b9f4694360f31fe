/*
 * Builds an engine with a real store and assets but recorded audio, ads and device, then drives it
 * by feeding input and running ticks. Both constructors finish in wire(), which gives the engine
 * its services before a test can open a scene. Each gesture passes its input first and then ticks,
 * so a tick has run on it when the call returns. Log lines gathered along the way are checked for
 * content errors in the destructor.
 */
#include "support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "platform/core/services.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace nestling::testing {

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/nestling-test-XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("cannot create a temporary directory");
    path_ = buf.data();
}

TempDir::~TempDir() {
    // With an error code, a failed removal is ignored instead of throwing filesystem_error out of
    // a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

Harness::Harness(std::uint64_t seed) : data_dir_(temp_.path()), engine_(seed) { wire(); }

Harness::Harness(std::uint64_t seed, const std::filesystem::path& data_dir)
    : data_dir_(data_dir), engine_(seed) {
    wire();
}

void Harness::wire() {
    // Set before the store and assets are built, so what they log while opening is captured too.
    engine_.log().set_sink([this](const std::string& line) { log_.push_back(line); });
    store_ = std::make_unique<Store>(data_dir_ / "settings.db", engine_.log());
    assets_ = std::make_unique<Assets>(Assets::of_this_program(), engine_.log());
    audio_ = std::make_unique<RecordingAudio>(
        engine_.time(), [a = assets_.get()](const std::string& clip) { return a->sound(clip); },
        &engine_.log());
    Services& s = engine_.services();
    s.assets_ptr = assets_.get();
    s.audio_ptr = audio_.get();
    s.store_ptr = store_.get();
    s.ads_ptr = &ads_;
    s.device_ptr = &device_;
    engine_.scenes().on_scene_active(
        [visited = visited_](const Scene& scene) { visited->push_back(scene.name()); });
}

Harness::~Harness() {
    const std::string prefix = "content error: ";
    std::set<std::string> seen;
    for (const auto& line : log_) {
        if (line.rfind(prefix, 0) != 0) continue;
        // The rest of the line must equal an expected error exactly; a longer message counts as
        // unexpected.
        const std::string what = line.substr(prefix.size());
        if (expected_errors_.count(what))
            seen.insert(what);
        else
            ADD_FAILURE() << line;
    }
    for (const auto& what : expected_errors_)
        if (!seen.count(what)) ADD_FAILURE() << "expected content error not logged: " << what;
}

void Harness::add_scene(const std::string& name, SceneContent content) {
    engine_.scenes().add_extra(name, std::move(content));
}

void Harness::open(const std::string& name) {
    ASSERT_TRUE(engine_.scenes().load(name)) << "no scene " << name;
    tick();
}

void Harness::tick(int n) {
    for (int i = 0; i < n; ++i) engine_.tick();
}

void Harness::seconds(float s) {
    // Rounds up to whole ticks. The small subtraction absorbs division noise: 50.0000001 ticks
    // stays 50 rather than becoming 51.
    tick(static_cast<int>(std::ceil(static_cast<double>(s) / Time::kTick - 1e-6)));
}

Object& Harness::obj(const std::string& name) {
    Object* o = engine_.try_find(name);
    if (!o) {
        ADD_FAILURE() << "no active object named " << name;
        // A stand-in, so the test can go on and report everything it finds.
        return engine_.create_persistent("(missing " + name + ")");
    }
    return *o;
}

Vec2 Harness::screen_of_world(Vec2 world) { return main_view(engine_).world_to_screen(world); }

Vec2 Harness::screen_of(const Object& o) { return screen_point_of(engine_, o); }

void Harness::press(Vec2 s) {
    // Remembered because release() takes no position and lifts the finger where it last was.
    pointer_ = s;
    engine_.input().press(s);
    tick();
}

void Harness::move(Vec2 s) {
    pointer_ = s;
    engine_.input().move(s);
    tick();
}

void Harness::release() {
    engine_.input().release(pointer_);
    tick();
}

void Harness::tap(Vec2 s) {
    press(s);
    release();
}

void Harness::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i) {
        // With 10 steps t runs 0.1, 0.2 and so on up to 1, so the last move lands on the target;
        // press and release bring the drag to 12 ticks.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    release();
}

void Harness::carry_world(Vec2 from, const std::vector<Vec2>& waypoints, int motions, bool let_go) {
    Vec2 at = from;
    press(screen_of_world(at));
    for (Vec2 to : waypoints) {
        for (int i = 1; i <= motions; ++i)
            move(screen_of_world(at + (to - at) * (static_cast<float>(i) / motions)));
        at = to;
    }
    // When held, pointer_ keeps the last position, so a later release() lifts there.
    if (let_go) release();
}

void Harness::back() {
    engine_.input().back();
    tick();
}

bool Harness::logged(const std::string& line) const {
    return std::find(log_.begin(), log_.end(), line) != log_.end();
}

bool Harness::logged_starting(const std::string& start) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

}  // namespace nestling::testing
