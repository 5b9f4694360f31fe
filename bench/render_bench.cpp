// Drawing costs on SDL's software renderer (the headless screen), the slowest renderer the game
// draws with. Budgets: start to first drawn frame below 100 ms; a frame of 300 sprites and 50
// texts below 8 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/showcase/generated_pictures.h"
#include "content/showcase/showcase.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/headless/headless_screen.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"
#include "platform/sdl/bundled_files.h"

namespace nestling {
namespace {

// From nothing to the showcase on screen: engine, the baked catalogue, scene content, the first
// tick, the screen and its font, the first frame.
void StartToFirstFrame(benchmark::State& state) {
    const std::string font = bundled_font_file();
    for (auto _ : state) {
        Engine engine;
        engine.log().set_sink([](const std::string&) {});
        Assets assets(Assets::of_this_program(), engine.log());
        engine.services().assets_ptr = &assets;
        engine.scenes().add_extra("Showcase", build_showcase);
        engine.scenes().load("Showcase");
        engine.tick();
        HeadlessScreen screen(
            engine, [&](const std::string& p) { return assets.file_for(p); }, font);
        benchmark::DoNotOptimize(screen.draw());
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond);

// 300 sprites spread over the screen and 50 texts on a canvas over them. As art is meant to be
// drawn: pictures at the size they are shown (80 pixels per world unit at 1280 x 800), in their
// own colours, a few of them turned. Or the worst case: every sprite scaled, tinted and
// translucent, a fifth of them turned.
struct Crowd {
    bool worst_case;

    void operator()(Scene& s) const {
        std::vector<Sprite> pictures;
        for (int size : {64, 72, 80}) {
            pictures.push_back(generated_sprite(circle_picture(size)));
            pictures.push_back(generated_sprite(star_picture(size)));
        }
        for (Sprite& p : pictures) p.pixels_per_unit = 80.0f;
        for (int i = 0; i < 300; ++i) {
            Object& o = s.create("Sprite" + std::to_string(i));
            const float x = -7.5f + 15.0f * static_cast<float>(i % 20) / 19.0f;
            const float y = -4.5f + 9.0f * static_cast<float>(i / 20) / 14.0f;
            o.transform.set_position({x, y, 0.0f});
            auto& r = o.add<SpriteRenderer>(pictures[static_cast<std::size_t>(i) % pictures.size()],
                                            i % 7);
            if (worst_case) {
                const float k = 0.7f + 0.01f * static_cast<float>(i % 30);
                o.transform.set_local_scale({k, k, 1.0f});
                r.color = {0.3f + 0.002f * static_cast<float>(i), 0.6f,
                           0.9f - 0.002f * static_cast<float>(i), 0.9f};
            }
            if (i % (worst_case ? 5 : 20) == 0)
                o.transform.set_local_rotation(static_cast<float>(i));
        }
        Object& canvas = s.create("Canvas");
        canvas.transform.set_local_scale({1.0f / 80.0f, 1.0f / 80.0f, 1.0f});
        canvas.transform.set_rect({Camera::kScreenWidth, Camera::kScreenHeight});
        canvas.add<Canvas>().sorting_order = 10;
        for (int i = 0; i < 50; ++i) {
            Object& o = s.create("Text" + std::to_string(i), &canvas);
            o.transform.set_rect({220.0f, 40.0f}, {0.0f, 0.0f});
            o.transform.set_anchored_position({130.0f + 250.0f * static_cast<float>(i % 5),
                                               60.0f + 70.0f * static_cast<float>(i / 5), 0.0f});
            o.add<Text>("Coins " + std::to_string(i * 37), 32.0f);
        }
    }
};

void draw_crowd(benchmark::State& state, bool worst_case) {
    Engine engine;
    engine.log().set_sink([](const std::string&) {});
    engine.scenes().add_extra("Crowd", Crowd{worst_case});
    engine.scenes().load("Crowd");
    engine.tick();
    HeadlessScreen screen(engine, {}, bundled_font_file());
    screen.draw();  // textures and texts made once, as in a running scene
    for (auto _ : state) benchmark::DoNotOptimize(screen.draw());
}

void FrameOf300SpritesAnd50Texts(benchmark::State& state) { draw_crowd(state, false); }
BENCHMARK(FrameOf300SpritesAnd50Texts)->Unit(benchmark::kMillisecond);

void FrameOf300TintedScaledSpritesAnd50Texts(benchmark::State& state) { draw_crowd(state, true); }
BENCHMARK(FrameOf300TintedScaledSpritesAnd50Texts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nestling

BENCHMARK_MAIN();
