// The physics phase of a tick with 100 trigger colliders, each object with a behaviour that
// hears its events. Reports the heap allocations per step, which must be 0 in steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Out of line, so that the compiler does not pair an inlined malloc with a delete elsewhere.
[[gnu::noinline]] void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace nestling {
namespace {

class Counter : public Behaviour {
public:
    long events = 0;
    void on_trigger_enter(Collider&) override { ++events; }
    void on_trigger_stay(Collider&) override { ++events; }
    void on_trigger_exit(Collider&) override { ++events; }
};

// 100 boxes of 0.8 on a 16 x 10 field, a few touching; with `moving`, every box slides each
// step so that contacts begin and end all the time.
void trigger_step(benchmark::State& state, bool moving) {
    Engine e;
    std::vector<Object*> boxes;
    for (int i = 0; i < 100; ++i) {
        Object& o = e.create_persistent("box" + std::to_string(i));
        const float x = static_cast<float>((i * 37) % 160) * 0.1f - 8.0f;
        const float y = static_cast<float>((i * 53) % 100) * 0.1f - 5.0f;
        o.transform.set_position({x, y, 0});
        o.transform.set_rotation(static_cast<float>(i * 7 % 90));
        o.add<BoxCollider2D>(Vec2{0.8f, 0.8f}).is_trigger = true;
        o.add<Counter>();
        boxes.push_back(&o);
    }
    for (int i = 0; i < 10; ++i) e.tick();  // warm up: scratch grows to its steady size

    long steps = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        if (moving) {
            const float dx = (steps % 120 < 60) ? 0.02f : -0.02f;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                Transform& t = boxes[i]->transform;
                const float s = i % 2 ? dx : -dx;
                t.set_position(t.position() + Vec3{s, 0, 0});
            }
        }
        e.physics().step();
        ++steps;
    }
    state.counters["allocations_per_step"] = benchmark::Counter(
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(steps));
}

void BM_TriggerStepStill(benchmark::State& state) { trigger_step(state, false); }
void BM_TriggerStepMoving(benchmark::State& state) { trigger_step(state, true); }
BENCHMARK(BM_TriggerStepStill);
BENCHMARK(BM_TriggerStepMoving);

}  // namespace
}  // namespace nestling
