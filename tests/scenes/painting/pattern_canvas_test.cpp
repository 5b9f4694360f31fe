// The pattern canvas: the brush reveals the selected reference picture exactly aligned, painting
// again changes nothing, switching patterns keeps what was painted, the palette switches every
// canvas it holds, and references or indexes that do not fit change nothing.
#include <gtest/gtest.h>

#include <random>

#include "platform/core/engine.h"
#include "scenes/painting/canvas_fixture.h"
#include "scenes/painting/drawable.h"
#include "scenes/painting/drawing_settings.h"
#include "support/harness.h"
#include "support/whole_texture_painter.h"

namespace nestling::testing {
namespace {

using painting::Drawable;
using painting::DrawingSettings;
using painting::PatternPen;

// Stripes and checks: every pixel says where it is, so a misaligned copy shows.
std::shared_ptr<PixelTexture> stripes(int w, int h) {
    return picture(w, h, [](int x, int y) {
        return Rgba8{static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 5),
                     static_cast<std::uint8_t>((x / 4 + y / 4) % 2 * 200), 255};
    });
}
std::shared_ptr<PixelTexture> solid(int w, int h, Rgba8 c) {
    return picture(w, h, [c](int, int) { return c; });
}
// The diaper's silhouette carried by a reference: transparent outside a rounded shape.
std::shared_ptr<PixelTexture> silhouette_of(std::shared_ptr<PixelTexture> fill) {
    auto p = std::make_shared<PixelTexture>(*fill);
    for (int y = 0; y < p->height(); ++y)
        for (int x = 0; x < p->width(); ++x)
            if ((x - 40) * (x - 40) + (y - 30) * (y - 30) > 25 * 25) p->set_pixel(x, y, kClear);
    return p;
}

struct PatternScene {
    Harness h;
    Drawable* canvas = nullptr;
    std::shared_ptr<PixelTexture> pixels = solid(80, 60, kClear);

    explicit PatternScene(std::vector<std::shared_ptr<PixelTexture>> references) {
        h.add_scene("Canvas", [this, references](Scene& s) {
            canvas = &add_canvas<Drawable>(s, "Diaper", pixels);
            for (auto& r : references) canvas->referenceImage.push_back(writable(r));
        });
        h.open("Canvas");
        h.tick();
        h.engine().run_state<PatternPen>().Pen_Width = 3;
    }
    void brush(int x, int y) {
        canvas->PenBrush({(static_cast<float>(x) - 40.0f) / 80.0f,
                          (static_cast<float>(y) - 30.0f) / 80.0f, 0.0f});
    }
    void lift() { canvas->previous_drag_position = {}; }
};

TEST(PatternCanvas, RevealsTheReferenceAlignedWhateverThePathAndTwiceChangesNothing) {
    auto pattern = silhouette_of(stripes(80, 60));
    PatternScene c({pattern});
    std::mt19937 random(3);
    std::uniform_int_distribution<int> x(-5, 85), y(-5, 65);
    for (int stroke = 0; stroke < 8; ++stroke) {
        for (int step = 0; step < 6; ++step) c.brush(x(random), y(random));
        c.lift();
    }
    int revealed = 0;
    for (std::size_t i = 0; i < c.pixels->pixels().size(); ++i) {
        const Rgba8 now = c.pixels->pixels()[i];
        EXPECT_TRUE(now == kClear || now == pattern->pixels()[i]) << i;
        revealed += now != kClear && now == pattern->pixels()[i];
    }
    EXPECT_GT(revealed, 500);

    c.canvas->ResetCanvas();
    c.lift();
    c.brush(20, 20);
    c.brush(60, 40);
    const std::vector<Rgba8> once = c.pixels->pixels();
    EXPECT_FALSE(once == solid(80, 60, kClear)->pixels());
    c.lift();
    c.brush(20, 20);
    c.brush(60, 40);  // the same stroke again
    EXPECT_TRUE(c.pixels->pixels() == once);
}

TEST(PatternCanvas, AnotherPatternPaintsOnlyNewStrokesThroughThePaletteOfEveryCanvas) {
    const Rgba8 blue{0, 0, 255, 255}, pink{255, 120, 200, 255};
    PatternScene c({solid(80, 60, blue), solid(80, 60, pink)});
    auto& palette = c.canvas->object().add<DrawingSettings>();
    palette.drawables = {c.canvas->ref<Drawable>()};
    c.brush(10, 10);
    palette.SetPattern(1);
    c.lift();
    c.brush(60, 50);
    EXPECT_EQ(c.pixels->pixel(10, 10), blue);
    EXPECT_EQ(c.pixels->pixel(60, 50), pink);
}

TEST(PatternCanvas, ReferencesAndIndexesThatDoNotFitChangeNothing) {
    const Rgba8 green{0, 200, 0, 255};
    // A reference of 80 x 10 has pixels for the bottom ten rows only.
    PatternScene c({solid(80, 60, green), solid(80, 10, {9, 9, 9, 255}), solid(80, 60, green)});
    for (int outside : {-1, 3, 1000}) c.canvas->ChangePenPattern(outside);
    c.canvas->SetRefIndex(7);
    c.brush(40, 30);
    EXPECT_EQ(c.pixels->pixel(40, 30), green);  // still the first

    c.canvas->ChangePenPattern(1);
    c.lift();
    c.pixels->clear_changed();
    c.brush(40, 8);  // rows 5..11: those below 10 from the short reference, the rest untouched
    EXPECT_EQ(c.pixels->pixel(40, 9), (Rgba8{9, 9, 9, 255}));
    EXPECT_EQ(c.pixels->pixel(40, 10), kClear);

    // A canvas with no references paints nothing and the iron follower is optional.
    PatternScene empty({});
    empty.h.press({640.0f, 400.0f});
    empty.h.release();
    EXPECT_EQ(empty.pixels->pixels(), solid(80, 60, kClear)->pixels());
}

TEST(PatternCanvas, PaintsEveryPixelAsTheWholeTextureWay) {
    auto pattern = stripes(80, 60);
    PatternScene c({pattern});
    PixelTexture whole(*solid(80, 60, kClear));
    WholeTexturePainter reference(whole, 3, reference_rule(pattern->pixels()));
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(-8, 88), y(-8, 68), lift(0, 4);
    for (int step = 0; step < 80; ++step) {
        if (lift(random) == 0) {
            c.lift();
            reference.lift();
        }
        c.brush(x(random), y(random));
        reference.step(c.canvas->previous_drag_position);
        ASSERT_EQ(c.pixels->pixels(), whole.pixels()) << step;
    }
}

}  // namespace
}  // namespace nestling::testing
