// A whole engine tick over a synthetic scene of n objects (300, 3,000, 30,000) with a sprite and
// a behaviour each, in 20 columns: a third of them trigger boxes drifting about, the others
// looping tweens. Reports the median tick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

namespace nestling {
namespace {

// Moves a little every tick, as a dragged or bobbing item does.
class Drift : public Behaviour {
public:
    float phase = 0.0f;
    int hits = 0;
    void update() override {
        phase += engine().time().delta_time();
        Vec3 p = object().transform.local_position();
        p.x += 0.01f * ((static_cast<int>(phase * 2.0f) & 1) ? 1.0f : -1.0f);
        object().transform.set_local_position(p);
    }
    void on_trigger_enter(Collider&) override { ++hits; }
};

void build(Scene& s, int n) {
    Engine& e = s.engine();
    for (int i = 0; i < n; ++i) {
        Object& o = s.create("item" + std::to_string(i));
        o.transform.set_local_position({static_cast<float>(i % 20) * 0.8f - 8.0f,
                                        static_cast<float>(i / 20) * 0.66f - 5.0f, 0.0f});
        o.add<SpriteRenderer>().sorting_order = i % 7;
        o.add<Drift>();
        if (i % 3 == 0) {
            o.add<BoxCollider2D>(Vec2{0.7f, 0.7f}).is_trigger = true;
        } else {
            const Vec3 p = o.transform.local_position();
            e.tweens().move_local(o, {p.x, p.y + 0.3f, 0.0f}, 1.0f).loops(-1, Loop::Yoyo);
        }
    }
}

void BM_EngineTick(benchmark::State& state) {
    Engine e(7);
    const int n = static_cast<int>(state.range(0));
    e.scenes().add_to_build("Synthetic", [n](Scene& s) { build(s, n); });
    e.scenes().load("Synthetic");
    for (int i = 0; i < 120; ++i) e.tick();  // settle: starts, first contacts
    std::vector<double> ms;
    ms.reserve(100000);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        e.tick();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["budget_ms"] = n <= 300 ? 0.2 : n <= 3000 ? 0.5 : 5.0;
}
BENCHMARK(BM_EngineTick)
    ->Arg(300)
    ->Arg(3000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// Leaving that scene for an empty one: every object, collider and tween torn down. Only that
// tick is timed, not the engine's own end after it.
void BM_UnloadScene(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<Engine>(7);
        e->scenes().add_to_build("Synthetic", [n](Scene& s) { build(s, n); });
        e->scenes().add_to_build("Empty", [](Scene&) {});
        e->scenes().load("Synthetic");
        e->tick();
        e->tick();
        e->scenes().load("Empty");
        state.ResumeTiming();
        e->tick();  // the load, and the unload of the synthetic scene, at the end of the tick
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UnloadScene)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace nestling
