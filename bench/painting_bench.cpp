// Painting speed: a long brush stroke across a line drawing of 512 x 512 and of 1024 x 1024
// pixels, one brush step a tick as a finger moves (12 pixels a step, the brush at 16), each
// step painted and uploaded to an SDL texture on the software renderer. "Canvas" is the game's
// colour canvas (the covered pixels changed once, in place, and only their rectangle uploaded);
// "WholeTexture" is the way that copies, paints dab by dab and uploads the whole picture for
// every step. The last lines give how many times faster the canvas is. Budget: at least 50
// times, and a step well below 1 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/render/pixel_texture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sdl/texture_cache.h"
#include "scenes/painting/drawable_drawing_color.h"
#include "support/whole_texture_painter.h"

namespace nestling {
namespace {

constexpr int kPenWidth = 16;
constexpr float kStepPixels = 12.0f;

// White inside, a dark outline grid every 64 pixels, transparent corners.
std::shared_ptr<PixelTexture> line_drawing(int size) {
    auto p = std::make_shared<PixelTexture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool corner =
                (x < size / 8 || x >= size - size / 8) && (y < size / 8 || y >= size - size / 8);
            const bool line = x % 64 < 3 || y % 64 < 3;
            p->set_pixel(x, y,
                         corner ? Rgba8{}
                         : line ? Rgba8{20, 20, 20, 255}
                                : Rgba8{255, 255, 255, 255});
        }
    return p;
}

// The stroke: a wave from side to side and back, the n-th step's pixel.
Vec2 stroke_pixel(int size, int n) {
    const float s = static_cast<float>(size);
    const float across = std::fmod(static_cast<float>(n) * kStepPixels, 2.0f * (s - 40.0f));
    const float x = 20.0f + (across < s - 40.0f ? across : 2.0f * (s - 40.0f) - across);
    const float y = s / 2.0f + s / 3.0f * std::sin(static_cast<float>(n) * 0.05f);
    return {std::round(x), std::round(y)};
}

// An SDL software renderer and the texture cache that uploads the picture.
struct Upload {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    Log log;
    std::unique_ptr<TextureCache> cache = std::make_unique<TextureCache>(renderer, nullptr, log);
    ~Upload() {
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
};

void Canvas(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Engine engine;
    engine.log().set_sink([](const std::string&) {});
    painting::Drawable_DrawingColor* canvas = nullptr;
    Sprite sprite;
    sprite.pixels = line_drawing(size);
    sprite.width = sprite.height = size;
    engine.scenes().add_extra("Canvas", [&](Scene& s) {
        Object& o = s.create("Drawing");
        o.add<SpriteRenderer>(sprite);
        o.add<BoxCollider2D>();
        canvas = &o.add<painting::Drawable_DrawingColor>();
    });
    engine.scenes().load("Canvas");
    engine.tick();
    engine.run_state<painting::DrawingColorPen>().Pen_Width = kPenWidth;
    Upload upload;
    upload.cache->picture(sprite);
    const float half = static_cast<float>(size) / 2.0f;
    int n = 0;
    for (auto _ : state) {
        const Vec2 p = stroke_pixel(size, n++);
        canvas->PenBrush({(p.x - half) / 100.0f, (p.y - half) / 100.0f, 0.0f});
        benchmark::DoNotOptimize(upload.cache->picture(sprite));
    }
}

void WholeTexture(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Sprite sprite;
    sprite.pixels = line_drawing(size);
    sprite.width = sprite.height = size;
    testing::WholeTexturePainter painter(*sprite.pixels, kPenWidth,
                                         testing::colour_rule({255, 0, 0, 255}));
    Upload upload;
    upload.cache->picture(sprite);
    int n = 0;
    for (auto _ : state) {
        painter.step(stroke_pixel(size, n++));
        benchmark::DoNotOptimize(upload.cache->picture(sprite));
    }
}

BENCHMARK(Canvas)->Arg(512)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeTexture)->Arg(512)->Arg(1024)->Unit(benchmark::kMicrosecond);

// Prints as the console does, then the canvas against the whole-texture way, size by size.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const std::string name = r.benchmark_name();
            const auto slash = name.find('/');
            step_us_[name.substr(0, slash)][name.substr(slash + 1)] =
                r.GetAdjustedRealTime();  // in the benchmark's unit, microseconds
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [size, ours] : step_us_["Canvas"]) {
            const auto whole = step_us_["WholeTexture"].find(size);
            if (whole == step_us_["WholeTexture"].end() || ours <= 0.0) continue;
            // In the columns bench/run reads: name, figure, unit, two unused, then notes.
            std::printf(
                "CanvasAgainstWholeTexture/%s %.1f times_faster - - canvas=%.1fus "
                "whole_texture=%.1fus\n",
                size.c_str(), whole->second / ours, ours, whole->second);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> step_us_;
};

}  // namespace
}  // namespace nestling

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    nestling::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
